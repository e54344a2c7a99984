# Warnings as errors for the project's own code (third-party code is built without them).
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers -Wno-cast-function-type)
endfunction()

# The JPEG library: Debian's on the host. On Windows its decoder alone, built here from
# the source and configuration that tools/setup.sh fetched and generated: the programs
# only read JPEG files, and the C decoder in sections of its own leaves the encoder, the
# SIMD tables of both and the library's environment reading (sscanf) out of the files.
if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(JPEG_CONFIG_DIR ${CMAKE_SOURCE_DIR}/build/deps/jpeg-build-win64)
  else()
    set(JPEG_CONFIG_DIR ${CMAKE_SOURCE_DIR}/build/deps/jpeg-build-win32)
  endif()
  set(JPEG_SOURCE_DIR ${CMAKE_SOURCE_DIR}/build/deps/src/libjpeg-turbo)
  if(NOT EXISTS ${JPEG_CONFIG_DIR}/jconfig.h OR NOT EXISTS ${JPEG_SOURCE_DIR}/jdapimin.c)
    message(FATAL_ERROR "libjpeg for this target is missing: run tools/setup.sh")
  endif()
  set(JPEG_DECODER_SOURCES jaricom jcomapi jdapimin jdapistd jdarith jdatasrc jdcoefct jdcolor jddctmgr
    jdhuff jdicc jdinput jdmainct jdmarker jdmaster jdmerge jdphuff jdpostct jdsample jdtrans jerror
    jidctflt jidctfst jidctint jidctred jmemmgr jmemnobs jquant1 jquant2 jsimd_none jutils)
  list(TRANSFORM JPEG_DECODER_SOURCES PREPEND ${JPEG_SOURCE_DIR}/)
  list(TRANSFORM JPEG_DECODER_SOURCES APPEND .c)
  add_library(jpeg STATIC ${JPEG_DECODER_SOURCES})
  target_include_directories(jpeg SYSTEM PUBLIC ${JPEG_SOURCE_DIR} ${JPEG_CONFIG_DIR})
  # The library's messages go through the C run-time's own printf, not mingw's.
  target_compile_definitions(jpeg PRIVATE NO_GETENV NO_PUTENV __USE_MINGW_ANSI_STDIO=0)
  target_compile_options(jpeg PRIVATE -w -fno-asynchronous-unwind-tables)
else()
  find_package(JPEG REQUIRED)
  add_library(jpeg INTERFACE IMPORTED GLOBAL)
  target_link_libraries(jpeg INTERFACE JPEG::JPEG)
endif()
