# reading the pictures the operator names (logo, calibration): sources added to the core library
target_sources(core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/picturefile.h ${CMAKE_CURRENT_LIST_DIR}/picturefile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bufferedreader.h ${CMAKE_CURRENT_LIST_DIR}/bufferedreader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pngpicture.h ${CMAKE_CURRENT_LIST_DIR}/pngpicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictureformat.h ${CMAKE_CURRENT_LIST_DIR}/pictureformat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picturedecode.h ${CMAKE_CURRENT_LIST_DIR}/picturedecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpegscans.h ${CMAKE_CURRENT_LIST_DIR}/jpegscans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmpheader.h ${CMAKE_CURRENT_LIST_DIR}/bmpheader.cpp
)
target_include_directories(core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
find_package(PNG REQUIRED)
target_link_libraries(core PRIVATE PNG::PNG)
