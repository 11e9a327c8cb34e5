#pragma once

// The test classes of this program; each runs its test functions with QTest::qExec and returns
// the number of failures.
int run_colours_tests(int argc, char** argv);
int run_converter_window_tests(int argc, char** argv);
int run_help_documents_tests(int argc, char** argv);
int run_languages_tests(int argc, char** argv);
int run_notes_windows_tests(int argc, char** argv);
int run_paste_guard_tests(int argc, char** argv);
int run_qt_ports_tests(int argc, char** argv);
int run_styles_tests(int argc, char** argv);
int run_text_fit_tests(int argc, char** argv);
int run_tool_windows_tests(int argc, char** argv);
