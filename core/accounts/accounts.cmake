# operator accounts, login and password change: sources added to the core library
target_sources(core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/passwordhash.h ${CMAKE_CURRENT_LIST_DIR}/passwordhash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/initialpasswords.h ${CMAKE_CURRENT_LIST_DIR}/initialpasswords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accountrow.h ${CMAKE_CURRENT_LIST_DIR}/accountrow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accountsstart.h ${CMAKE_CURRENT_LIST_DIR}/accountsstart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/userdatabase.h ${CMAKE_CURRENT_LIST_DIR}/userdatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loginwindows.h ${CMAKE_CURRENT_LIST_DIR}/loginwindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modifypwdwindows.h ${CMAKE_CURRENT_LIST_DIR}/modifypwdwindows.cpp
  ${CMAKE_SOURCE_DIR}/forms/loginwindows.ui
  ${CMAKE_SOURCE_DIR}/forms/modifypwdwindows.ui
)
# OpenSSL's libcrypto derives the password hashes (Debian: libssl-dev).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
target_link_libraries(core PUBLIC Qt5::Sql PRIVATE OpenSSL::Crypto)
target_include_directories(core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
