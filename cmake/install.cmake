include(CMakePackageConfigHelpers)

set_target_properties(tavro_input PROPERTIES EXPORT_NAME c)
set_target_properties(tavro_input_cpp PROPERTIES EXPORT_NAME cpp)
install(TARGETS tavro_input tavro_input_cpp EXPORT tavro_input)

# The C++ interface offers what the C entries export: the headers of these folders that the entries
# include, the headers that the examples include, as users do, and every header that those include
# in turn. The other headers stay private to the sources.
set(interface_folders model profile routing store wire)
list(JOIN interface_folders "|" interface_folders)
file(GLOB entry_sources ${PROJECT_SOURCE_DIR}/src/tavro_input/boundary/exports/*.cpp)
file(GLOB example_sources ${PROJECT_SOURCE_DIR}/examples/*.[ch]pp)
set(pending "")
foreach(source IN LISTS entry_sources)
  file(STRINGS ${source} includes REGEX "^#include <tavro_input/(${interface_folders})/")
  list(APPEND pending ${includes})
endforeach()
foreach(source IN LISTS example_sources)
  file(STRINGS ${source} includes REGEX "^#include <tavro_input/")
  list(APPEND pending ${includes})
endforeach()
set(interface_headers "")
while(pending)
  list(POP_FRONT pending line)
  string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" header "${line}")
  if(NOT header IN_LIST interface_headers)
    list(APPEND interface_headers ${header})
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} includes REGEX "^#include <tavro_input/")
    list(APPEND pending ${includes})
  endif()
endwhile()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry_sources} ${example_sources})
list(TRANSFORM interface_headers PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE interface_paths)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${interface_paths})

install(DIRECTORY include/ TYPE INCLUDE)
foreach(header IN LISTS interface_headers)
  cmake_path(GET header PARENT_PATH folder)
  install(FILES src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()

if(MINGW)
  # The DLL goes without its symbols, which serve only the tests and a debugger. Beside the import
  # library lies the list of exports, from which another toolchain can make its own.
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-all
    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tavro_input>
    COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${PROJECT_BINARY_DIR}/src/tavro_input.def TYPE LIB)
endif()

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/tavro_input)
install(EXPORT tavro_input NAMESPACE tavro_input:: FILE tavro_input-config.cmake DESTINATION ${package_folder})
write_basic_package_version_file(tavro_input-config-version.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tavro_input-config-version.cmake DESTINATION ${package_folder})

# Written as it is installed, since only then is the prefix known. pkg-config's --define-prefix
# finds an installation that has been moved.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(libdir \"${CMAKE_INSTALL_LIBDIR}\")
  set(includedir \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/tavro_input.pc.in\" \"${PROJECT_BINARY_DIR}/tavro_input.pc\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tavro_input.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
