// libFuzzer's own mutations mostly end a part's parse where they strike. These keep its structure, and aim at
// the numbers in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace XlsxMultiplatform::fuzz {

using Random = std::minstd_rand;
using Mutator = void (*)(std::string& content, Random& random);

/// Changes a value, or drops, repeats or moves an element.
void MutateMarkup(std::string& markup, Random& random);
/// Changes the fields of a record, or drops or repeats one.
void MutateRecords(std::string& bytes, Random& random);
/// Changes one part of a text for SplitParts, as its kind asks; any other text as bytes.
void MutateParts(std::string& text, Random& random);

/// The body of an LLVMFuzzerCustomMutator for an Input: now and then it changes the options, else the body.
std::size_t MutateInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                        Mutator mutate);

}  // namespace XlsxMultiplatform::fuzz
