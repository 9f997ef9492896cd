/*
 * Loads the module, draws a page of a protected document through its exported functions, unloads
 * it and checks that it has left the process, then does it all once more. Each round looks the
 * entry points up afresh, because the pointers of a round die with its dlclose. The two pages must
 * have equal pixels, so nothing from the first round may change the second.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "filter/every_layer_host.h"

namespace XlsxMultiplatform::testing {
namespace {

template <typename Function>
Function* Find(void* module, const char* name) {
  return reinterpret_cast<Function*>(dlsym(module, name));
}

/// A protected document makes the module register its clean-up with the toolkit, which stays loaded.
PageAnswer DrawProtectedPage(void* module) {
  EXPECT_EQ(Find<decltype(_ORVO_Load)>(module, "_ORVO_Load")(), Z_SUCCESS);
  EveryLayerHost host(Document::XmlInAgile,
                      {Find<decltype(fltInfo)>(module, "fltInfo"), Find<decltype(fltLoad)>(module, "fltLoad"),
                       Find<decltype(fltReadFileMetaDataItems)>(module, "fltReadFileMetaDataItems"),
                       Find<decltype(fltFreeData)>(module, "fltFreeData")});
  EXPECT_EQ(host.Info().status, Z_SUCCESS);
  return host.Load();
}

TEST(Module, CanBeUnloadedAndLoadedAgain) {
  PageAnswer pages[2];
  for (PageAnswer& page : pages) {
    void* const module = dlopen(ZFX_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    page = DrawProtectedPage(module);
    EXPECT_EQ(page.status, Z_SUCCESS);
    dlclose(module);
    // RTLD_NOLOAD loads nothing and yields a handle only while the module is resident, so null
    // shows that dlclose dropped the last reference.
    EXPECT_EQ(dlopen(ZFX_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module is still mapped";
  }
  EXPECT_TRUE(pages[0].pixels == pages[1].pixels);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
