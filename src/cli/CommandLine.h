#pragma once

// The program run from a terminal or a script: a board saved into a file with no window and no
// display, a square in a text file checked, or the help and the version.
class CommandLine {
public:
    // Whether the arguments ask for any of this rather than the window.
    static bool Asked(int argc, char** argv);
    // The exit status: 0 done, 1 for input that can't be used or a file that can't be written,
    // 2 for a command that can't be understood; for a check, 0 magic, 1 not, 2 no square.
    static int Run(int argc, char** argv);
};
