# frameless-window support: sources added to the core library
target_sources(core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/framelesshittest.h ${CMAKE_CURRENT_LIST_DIR}/framelesshittest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/captiontest.h ${CMAKE_CURRENT_LIST_DIR}/captiontest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32messages.h
  ${CMAKE_CURRENT_LIST_DIR}/nativewindowtester.h
  ${CMAKE_CURRENT_LIST_DIR}/nativewindowhelper.h ${CMAKE_CURRENT_LIST_DIR}/nativewindowhelper_p.h
  ${CMAKE_CURRENT_LIST_DIR}/nativewindowhelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nativewindowmessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowsystemmoves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nativewindowfilter.h ${CMAKE_CURRENT_LIST_DIR}/nativewindowfilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/framelesshelper.h ${CMAKE_CURRENT_LIST_DIR}/framelesshelper.cpp
)
target_include_directories(core PUBLIC ${CMAKE_CURRENT_LIST_DIR})

# The Qt Quick form of the helper, which no window of the console uses: a
# library of its own, so that the console neither links nor loads Qt Quick and
# Qml (about 8 ms and 3.7 MB of every start).
find_package(Qt5 5.15 REQUIRED COMPONENTS Qml Quick)
add_library(framelessquick STATIC
  ${CMAKE_CURRENT_LIST_DIR}/windowframelesshelper.h ${CMAKE_CURRENT_LIST_DIR}/windowframelesshelper.cpp
)
target_link_libraries(framelessquick PUBLIC core Qt5::Qml Qt5::Quick)
