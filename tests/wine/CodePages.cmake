# Texts between UTF-8 and the ANSI code page, on a French system: ANSI code page 1252,
# and the system's own texts with accents. Wine 8 takes the code page from the locale
# of its environment (it writes the registry's code page values from it and never
# reads them), and the locale must exist for file names beyond ASCII, so the tests get
# one of their own in the build tree (localedef, from Debian's locale sources).
if(TARGET Sunmere)
  set(test_locales ${CMAKE_BINARY_DIR}/locales)
  add_custom_command(OUTPUT ${test_locales}/fr_FR.UTF-8/LC_CTYPE
    COMMAND localedef -i fr_FR -f UTF-8 ${test_locales}/fr_FR.UTF-8
    COMMENT "French locale of the code page tests")
  add_custom_target(CodePagesLocale DEPENDS ${test_locales}/fr_FR.UTF-8/LC_CTYPE)
  add_wine_test(CodePagesTests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CodePagesTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PhotoSaverRun.cpp
    PROGRAMS Sunmere StandInPassword CodePagesLocale
    ENVIRONMENT LOCPATH=${test_locales} LC_ALL=fr_FR.UTF-8)
endif()
