# The build's Wine prefix: Wine's own fonts, which Windows' frames and the programs draw with.
add_wine_test(PrefixFontsTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PrefixFontsTest.cpp)
