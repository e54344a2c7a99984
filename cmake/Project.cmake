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
  # The programs decode their own pictures at full size with the default method into RGB:
  # scaled output, colour quantisation, merged upsampling, the fast and floating-point
  # IDCTs and arithmetic decoding are switched off in a copy of the source in the build
  # tree (its headers are found beside its files, so the copy is the place to change
  # them). A picture that would need one of them is refused like any broken picture.
  set(JPEG_BUILD_SOURCE ${CMAKE_BINARY_DIR}/jpeg-decoder)
  file(GLOB jpeg_files RELATIVE ${JPEG_SOURCE_DIR} ${JPEG_SOURCE_DIR}/*.c ${JPEG_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM jpeg_files jmorecfg.h)
  foreach(f IN LISTS jpeg_files)
    configure_file(${JPEG_SOURCE_DIR}/${f} ${JPEG_BUILD_SOURCE}/${f} COPYONLY)
  endforeach()
  foreach(f jconfigint.h jversion.h)
    configure_file(${JPEG_CONFIG_DIR}/${f} ${JPEG_BUILD_SOURCE}/${f} COPYONLY)
  endforeach()
  # jpeg_copy_switched_off(<folder> <header> <feature>...): the header's copy with each
  # feature's #define turned into an #undef; written only when it changes.
  function(jpeg_copy_switched_off folder file)
    file(READ ${folder}/${file} text)
    foreach(feature IN LISTS ARGN)
      string(REGEX REPLACE "#define[ \t]+${feature}([ \t\n])" "#undef ${feature}\\1" changed "${text}")
      if(changed STREQUAL text)
        message(FATAL_ERROR "libjpeg: ${feature} is not defined in ${file}")
      endif()
      set(text "${changed}")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/jpeg-switched/${file} "${text}")
    configure_file(${CMAKE_BINARY_DIR}/jpeg-switched/${file} ${JPEG_BUILD_SOURCE}/${file} COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${file})
  endfunction()
  jpeg_copy_switched_off(${JPEG_CONFIG_DIR} jconfig.h C_ARITH_CODING_SUPPORTED D_ARITH_CODING_SUPPORTED)
  jpeg_copy_switched_off(${JPEG_SOURCE_DIR} jmorecfg.h DCT_IFAST_SUPPORTED DCT_FLOAT_SUPPORTED
    IDCT_SCALING_SUPPORTED UPSAMPLE_MERGING_SUPPORTED QUANT_1PASS_SUPPORTED QUANT_2PASS_SUPPORTED)
  set(JPEG_DECODER_SOURCES jcomapi jdapimin jdapistd jdatasrc jdcoefct jdcolor jddctmgr
    jdhuff jdicc jdinput jdmainct jdmarker jdmaster jdphuff jdpostct jdsample jdtrans jerror
    jidctint jmemmgr jmemnobs jsimd_none jutils)
  list(TRANSFORM JPEG_DECODER_SOURCES PREPEND ${JPEG_BUILD_SOURCE}/)
  list(TRANSFORM JPEG_DECODER_SOURCES APPEND .c)
  add_library(jpeg STATIC ${JPEG_DECODER_SOURCES})
  target_include_directories(jpeg SYSTEM PUBLIC ${JPEG_BUILD_SOURCE})
  # The library's messages go through the C run-time's own printf, not mingw's.
  target_compile_definitions(jpeg PRIVATE NO_GETENV NO_PUTENV __USE_MINGW_ANSI_STDIO=0)
  target_compile_options(jpeg PRIVATE -w -fno-asynchronous-unwind-tables)
else()
  find_package(JPEG REQUIRED)
  add_library(jpeg INTERFACE IMPORTED GLOBAL)
  target_link_libraries(jpeg INTERFACE JPEG::JPEG)
endif()
