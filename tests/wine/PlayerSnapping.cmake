# Mirandel's windows snapping and docking, moved for real (and dragged with the mouse).
add_wine_test(PlayerSnapTests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PlayerSnapTest.cpp
  PROGRAMS Mirandel Brenlow)
