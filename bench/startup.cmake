# Start-up: the viewer launched until its main window is painted, against a
# minimal Qt window program (startup_bench launches both, taking turns).
if(TARGET remont_ui)
  # Qt's imported targets belong to the folder that found them.
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(startup_viewer ${CMAKE_CURRENT_LIST_DIR}/startup_viewer.cpp)
  target_link_libraries(startup_viewer PRIVATE remont_ui)
  target_compile_options(startup_viewer PRIVATE ${REMONT_WARNINGS})
  add_dependencies(startup_viewer demo_archive)

  add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp)
  target_link_libraries(startup_minimal PRIVATE Qt6::Widgets)
  target_compile_options(startup_minimal PRIVATE ${REMONT_WARNINGS})

  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_compile_options(startup_bench PRIVATE ${REMONT_WARNINGS})
  add_dependencies(startup_bench startup_viewer startup_minimal)
endif()
