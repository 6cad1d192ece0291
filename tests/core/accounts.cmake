# tests of the operator accounts, the login and password windows and the About dialog
foreach(t passwordhash initialpasswords userdatabase loginwindows)
  add_console_test(tst_${t} SOURCES tst_${t}.cpp LIBS core)
endforeach()
target_compile_definitions(tst_initialpasswords PRIVATE SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/scripts")
# The queries are checked on the wire through the processor's link.
add_console_test(tst_aboutdialog SOURCES tst_aboutdialog.cpp LIBS core link)
