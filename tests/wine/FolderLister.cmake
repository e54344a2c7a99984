# The class library's folder lister (behind the player's "Dir..." and "Win + Sys") on
# real folders.
add_wine_test(FolderListerTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FolderListerTest.cpp LIBS mirandeltest)
