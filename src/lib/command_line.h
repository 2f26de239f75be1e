#pragma once

#include <QString>
#include <QStringList>

namespace qorvid::host {

// What a start of `qorvid` is asked to do by its command line.
enum class StartAction {
    Start,   // no option: start, or show the running instance's palette
    Show,    // --show
    Toggle,  // --toggle
    Hide,    // --hide
    Quit,    // --quit
    Help,    // --help, -h
    Version, // --version
    Invalid, // anything else
};

struct CommandLine {
    StartAction action = StartAction::Start;
    QString error; // why the command line is Invalid
};

// Reads the arguments after the program's name. At most one option is accepted.
CommandLine parseCommandLine(const QStringList& arguments);

// The usage text printed by --help.
QString usageText();

} // namespace qorvid::host
