# Stops at configure when the compiler, with its standard library, cannot build the library, which
# needs C++23's std::expected. Otherwise the build would get far and then fail on the first header.

include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

block(SCOPE_FOR VARIABLES)
  # The check compiles as the library will: in the caller's standard if that is a later one.
  if(NOT DEFINED CMAKE_CXX_STANDARD OR CMAKE_CXX_STANDARD LESS 23 OR CMAKE_CXX_STANDARD EQUAL 98)
    set(CMAKE_CXX_STANDARD 23)
  endif()
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  cmake_push_check_state(RESET)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
    #include <expected>
    int main() { return std::expected<int, char>(0).value(); }
  ]] TAVRO_INPUT_HAS_STD_EXPECTED)
  cmake_pop_check_state()
  if(NOT TAVRO_INPUT_HAS_STD_EXPECTED)
    unset(TAVRO_INPUT_HAS_STD_EXPECTED CACHE)  # So that a mended setup is checked again.
    message(FATAL_ERROR
      "tavro-input needs C++23's std::expected, which ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
      "(${CMAKE_CXX_COMPILER}) with its standard library does not give. GCC 12 and Clang 19 are known to work: "
      "choose one with -DCMAKE_CXX_COMPILER, in a new build folder, or in this one with --fresh and your other "
      "settings again.")
  endif()
endblock()
