# What makes the build faster when the machine has it: the compiler cache, a
# fast linker and precompiled Qt headers. Nothing here is required.

# ccache, unless a launcher was chosen. Precompiled headers are cached only
# when ccache may ignore their time stamps and macros.
if(VELMORA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(VELMORA_CCACHE_PROGRAM ccache)
    if(VELMORA_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
            CCACHE_SLOPPINESS=pch_defines,time_macros
            ${VELMORA_CCACHE_PROGRAM})
    endif()
endif()

# mold, else lld, unless the linker flags already choose one.
if(VELMORA_FAST_LINKER AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
    include(CheckLinkerFlag)
    foreach(linker mold lld)
        check_linker_flag(CXX "-fuse-ld=${linker}" VELMORA_LINKER_${linker})
        if(VELMORA_LINKER_${linker})
            add_link_options(-fuse-ld=${linker})
            break()
        endif()
    endforeach()
endif()

# velmora_qt_precompiled_headers(TARGET [HEADERS...]): the Qt headers most of
# the windows include, compiled once for TARGET; extra headers join them.
set(VELMORA_QT_PRECOMPILED_HEADERS
    <vector> <string> <memory> <functional> <map>
    <QtCore/QObject> <QtCore/QString> <QtCore/QTimer>
    <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>
    <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QHeaderView>
    <QtWidgets/QComboBox>)
function(velmora_qt_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE ${VELMORA_QT_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
