# The browser build's libraries: compiled by tools/web.sh from Debian's source packages into
# HOOPRUN_WEB_PREFIX, under the names the desktop build finds through pkg-config.
if(NOT HOOPRUN_WEB_PREFIX)
  message(FATAL_ERROR "HOOPRUN_WEB_PREFIX: the prefix tools/web.sh builds the libraries into")
endif()
set(_inc ${HOOPRUN_WEB_PREFIX}/include)
set(_lib ${HOOPRUN_WEB_PREFIX}/lib)

function(web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(L_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${L_INCLUDES}")
  endif()
  if(L_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${L_LIBS}")
  endif()
  if(L_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${L_OPTIONS}")
  endif()
endfunction()

web_library(glm::glm INCLUDES ${_inc})
web_library(nlohmann_json::nlohmann_json INCLUDES ${_inc})
web_library(PkgConfig::STB INCLUDES ${_inc}/stb)
web_library(PkgConfig::SQLITE3 INCLUDES ${_inc} LIBS ${_lib}/libsqlite3.a)
web_library(PkgConfig::BULLET INCLUDES ${_inc}/bullet
  LIBS "${_lib}/libBulletDynamics.a;${_lib}/libBulletCollision.a;${_lib}/libLinearMath.a")
web_library(PkgConfig::SDL2 INCLUDES ${_inc}/SDL2 LIBS ${_lib}/libSDL2.a)
web_library(PkgConfig::IMGUI INCLUDES "${_inc}/imgui" LIBS ${_lib}/libimgui.a)
# WebGL2 comes with the browser, fonts come packed with the site: no loader, no fontconfig.
web_library(PkgConfig::EPOXY)
web_library(PkgConfig::FONTCONFIG)
set(IMGUI_INCLUDE_DIRS ${_inc}/imgui ${_inc}/imgui/backends)
set(IMGUI_BACKENDS ${_inc}/imgui/backends)

# Debian's GoogleTest sources, built the same way, for the unit tests that run under node.
web_library(GTest::gtest INCLUDES ${_inc} LIBS ${_lib}/libgtest.a)
web_library(GTest::gtest_main INCLUDES ${_inc} LIBS "${_lib}/libgtest_main.a;${_lib}/libgtest.a")
web_library(GTest::gmock INCLUDES ${_inc} LIBS "${_lib}/libgmock.a;${_lib}/libgtest.a")
