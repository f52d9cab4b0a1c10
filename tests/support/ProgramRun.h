#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Running one of the built programs as a user does, from the shell, and reading what it said.
namespace programrun {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `word` as one shell word.
inline std::string quote(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline int countOf(const std::string& text, const std::string& word) {
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// `program` as the start of a shell command: after the emulator a cross build runs its programs
// through (MUSICOM_EMULATOR, empty on a native build).
inline std::string launch(const std::string& program) {
    const std::string emulator = MUSICOM_EMULATOR;
    return (emulator.empty() ? "" : emulator + " ") + quote(program);
}

// Runs `program` with `args` in `dir`, bounded to two minutes, after `prefix` (such as "env -u
// DISPLAY"; may be empty), reading nothing; its output and errors are kept in out.txt and err.txt there.
inline Outcome run(const std::filesystem::path& dir, const std::string& prefix, const std::string& program,
                   const std::vector<std::string>& args) {
    std::string command = "cd " + quote(dir.string()) + " && " + prefix + (prefix.empty() ? "" : " ") +
                          "timeout 120 " + launch(program);
    for (const std::string& a : args) command += " " + quote(a);
    command += " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    Outcome r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(dir / "out.txt");
    r.err = slurp(dir / "err.txt");
    return r;
}

}  // namespace programrun
