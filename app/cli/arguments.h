// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's arguments: the program's own options, each given at most
// once, and Qt's, which only the window reads.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's own options.
enum class Own { Help, Version, Json, Print, Read, Lang };

struct Options {
    std::vector<Own> given;
    std::string print;
    std::string read;
    std::string lang;
    std::string firstQtOption;  // as typed
    bool namesPlatform = false; // -platform or -display says where the window goes
    std::string error;

    bool has(Own option) const;
    // --lang alone leaves the window to open; the first option that does not.
    const Own *firstClosingWindow() const;
};

// The options of the arguments, or the error of the first wrong one. The
// arguments of --export are not read here.
Options ParseOptions(int argc, char *argv[]);

// An argument's text: the arguments come in the local 8-bit encoding.
QString ArgumentText(std::string_view argument);

} // namespace app
