# The saver's own page viewer, which stands in for the WebBrowser control where that
# cannot render. Included by photosaver/CMakeLists.txt after photosaver_logic exists.

# Page reading, photo layout and scaling, transitions: no window, built in every tree.
add_library(pageviewer_logic STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PageReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transitions.cpp)
target_include_directories(pageviewer_logic PUBLIC ${CMAKE_CURRENT_LIST_DIR})
project_warnings(pageviewer_logic)
# The native tests link photosaver_logic; the viewer's logic comes with it.
target_link_libraries(photosaver_logic PUBLIC pageviewer_logic)

if(WIN32)
  # The viewer window and the WebBrowser control's events that tell when it is needed;
  # the saver programs link it.
  add_library(pageviewer STATIC ${CMAKE_CURRENT_LIST_DIR}/PageViewer.cpp ${CMAKE_CURRENT_LIST_DIR}/BrowserEvents.cpp)
  target_include_directories(pageviewer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(pageviewer PUBLIC pageviewer_logic winui ole32 oleaut32 uuid)
  project_warnings(pageviewer)
  # Whatever links the photo saver's logic on Windows gets the viewer window too.
  target_link_libraries(photosaver_logic PUBLIC pageviewer)
endif()

# The frames' hot loops are built for speed in every tree (the Windows release builds
# are otherwise built for size), with the vectoriser's full cost model.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Transitions.cpp ${CMAKE_CURRENT_LIST_DIR}/PhotoScale.cpp
  PROPERTIES COMPILE_OPTIONS "-O2;-fvect-cost-model=dynamic")
