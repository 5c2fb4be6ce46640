#pragma once
// A look at the program from outside. When the environment variable
// LKS50_WINDOW_LOG names a file, the program rewrites that file several
// times a second with its visible top-level windows and their buttons, each
// button with its centre on the screen, so that a test driving the real
// program through the display server can find what a person would see and
// click.
namespace lks::gui {

// Starts the log when the variable is set; does nothing otherwise.
void StartWindowLogFromEnvironment();

}  // namespace lks::gui
