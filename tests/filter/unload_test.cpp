#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zfxlxu/filter.h>

namespace {

TEST(Module, CanBeUnloadedAndLoadedAgain) {
  for (int round = 0; round < 2; ++round) {
    void* const module = dlopen(ZFX_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_EQ(reinterpret_cast<decltype(&_ORVO_Load)>(dlsym(module, "_ORVO_Load"))(), Z_SUCCESS);
    EXPECT_EQ(reinterpret_cast<decltype(&fltInfo)>(dlsym(module, "fltInfo"))(nullptr),
              Z_ERROR_INVALID_ARGUMENT);
    dlclose(module);
    EXPECT_EQ(dlopen(ZFX_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module is still mapped";
  }
}

}  // namespace
