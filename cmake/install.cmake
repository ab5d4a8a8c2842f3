include(CMakePackageConfigHelpers)

set_target_properties(tavro_input PROPERTIES EXPORT_NAME c)
set_target_properties(tavro_input_cpp PROPERTIES EXPORT_NAME cpp)
install(TARGETS tavro_input tavro_input_cpp EXPORT tavro_input)

install(DIRECTORY include/ TYPE INCLUDE)
install(DIRECTORY src/tavro_input TYPE INCLUDE FILES_MATCHING PATTERN "*.hpp" PATTERN boundary EXCLUDE)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/tavro_input)
install(EXPORT tavro_input NAMESPACE tavro_input:: FILE tavro_input-config.cmake DESTINATION ${package_folder})
write_basic_package_version_file(tavro_input-config-version.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tavro_input-config-version.cmake DESTINATION ${package_folder})

# The pkg-config file names its folders from its own place, so an installation can be moved.
file(RELATIVE_PATH libdir_to_includedir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/tavro_input.pc.in tavro_input.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavro_input.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
