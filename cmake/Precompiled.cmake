# Shared precompiled headers. Parsing the Qt Widgets and GoogleTest headers is
# most of what compiling a window or a GUI test costs; two small targets
# precompile them once and the GUI libraries and GUI test programs reuse the
# result (same compiler flags everywhere, so one precompiled header serves).

set(vrq_pch_gui_headers
  <QString> <QStringList> <QObject> <QPointer> <QTimer>
  <QWidget> <QDialog> <QFrame> <QLabel> <QPushButton> <QLineEdit> <QComboBox>
  <QCheckBox> <QGroupBox> <QTableView> <QHeaderView> <QStatusBar> <QMessageBox>
  <QApplication> <memory> <string> <vector> <functional>)

function(vrq_define_precompiled_headers)
  add_library(vrq_pch_gui STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/pch.cpp)
  target_link_libraries(vrq_pch_gui PUBLIC Qt6::Widgets)
  target_precompile_headers(vrq_pch_gui PRIVATE ${vrq_pch_gui_headers})

  add_library(vrq_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/pch.cpp)
  target_link_libraries(vrq_pch_test PUBLIC Qt6::Widgets GTest::gtest)
  target_precompile_headers(vrq_pch_test PRIVATE ${vrq_pch_gui_headers} <gtest/gtest.h>)
endfunction()

# Lets each existing target of the list reuse the precompiled headers of kind
# gui or test.
function(vrq_reuse_precompiled_headers kind)
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM vrq_pch_${kind})
    endif()
  endforeach()
endfunction()
