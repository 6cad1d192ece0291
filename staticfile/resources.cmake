# Compiled-in resources: images and skins from the repository, translation
# catalogues compiled from their .ts sources at build time.
# Sets STATIC_RESOURCE_SOURCES for the library that carries them.

find_program(LRELEASE_EXECUTABLE NAMES lrelease lrelease-qt5 HINTS /usr/lib/qt5/bin REQUIRED)
find_program(LCONVERT_EXECUTABLE NAMES lconvert lconvert-qt5 HINTS /usr/lib/qt5/bin REQUIRED)
find_file(QT_BASE_ZH_CN_QM qtbase_zh_CN.qm
          PATHS /usr/share/qt5/translations /usr/share/qt/translations
          NO_DEFAULT_PATH REQUIRED)

set(_static_dir ${CMAKE_SOURCE_DIR}/staticfile)
set(_qm_dir ${CMAKE_BINARY_DIR}/staticfile/qm)
file(MAKE_DIRECTORY ${_qm_dir})

set(_qm_files)
foreach(_catalogue Translate_CN Translate_CN-h widgets)
  set(_ts ${_static_dir}/qm/${_catalogue}.ts)
  set(_qm ${_qm_dir}/${_catalogue}.qm)
  add_custom_command(OUTPUT ${_qm}
    COMMAND ${LRELEASE_EXECUTABLE} -silent ${_ts} -qm ${_qm}
    DEPENDS ${_ts}
    COMMENT "Compiling ${_catalogue}.ts")
  list(APPEND _qm_files ${_qm})
endforeach()

# Debian's qt_zh_CN.qm only refers to the module catalogues; build one that stands alone.
add_custom_command(OUTPUT ${_qm_dir}/qt_zh_CN.qm
  COMMAND ${LCONVERT_EXECUTABLE} -i ${QT_BASE_ZH_CN_QM} -o ${_qm_dir}/qt_zh_CN.qm
  DEPENDS ${QT_BASE_ZH_CN_QM}
  COMMENT "Building the standalone Qt catalogue for Simplified Chinese")
list(APPEND _qm_files ${_qm_dir}/qt_zh_CN.qm)

set(_translations_qrc ${_qm_dir}/translations.qrc)
file(WRITE ${_translations_qrc}.in [=[<RCC>
    <qresource prefix="/translate">
        <file alias="staticfile/qm/Translate_CN.qm">Translate_CN.qm</file>
        <file alias="staticfile/qm/Translate_CN-h.qm">Translate_CN-h.qm</file>
        <file alias="staticfile/qm/widgets.qm">widgets.qm</file>
        <file alias="staticfile/qm/qt_zh_CN.qm">qt_zh_CN.qm</file>
    </qresource>
</RCC>
]=])
configure_file(${_translations_qrc}.in ${_translations_qrc} COPYONLY)

set(_translations_cpp ${_qm_dir}/qrc_translations.cpp)
add_custom_command(OUTPUT ${_translations_cpp}
  COMMAND Qt5::rcc --name translations --output ${_translations_cpp} ${_translations_qrc}
  DEPENDS ${_translations_qrc} ${_qm_files}
  WORKING_DIRECTORY ${_qm_dir}
  COMMENT "Compiling the translation resources")

qt5_add_resources(_static_rcc ${_static_dir}/images.qrc ${_static_dir}/skins.qrc)
set(STATIC_RESOURCE_SOURCES ${_static_rcc} ${_translations_cpp})
