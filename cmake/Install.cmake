# What `cmake --install` puts where. Every path in the result is relative, so the tree may be moved.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set_target_properties(zembra ZfXlxu PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(zfx PROPERTIES INSTALL_RPATH $ORIGIN/${bin_to_lib})
set_target_properties(ZfXlxu PROPERTIES INSTALL_RPATH $ORIGIN)

install(TARGETS zembra ZfXlxu EXPORT ZfXlxu INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS zfx)
install(DIRECTORY include/ TYPE INCLUDE)
install(FILES host/zfx.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES NOTICE docs/host-contract.md examples/embed.c TYPE DOC)

# find_package(ZfXlxu) gives ZfXlxu::ZfXlxu, which brings ZfXlxu::zembra along.
set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/ZfXlxu)
install(EXPORT ZfXlxu FILE ZfXlxuConfig.cmake NAMESPACE ZfXlxu:: DESTINATION ${package_directory})
write_basic_package_version_file(ZfXlxuConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZfXlxuConfigVersion.cmake DESTINATION ${package_directory})

file(RELATIVE_PATH lib_to_include ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zfxlxu.pc.in zfxlxu.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zfxlxu.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
