#include "drive/ScriptRunner.h"

#include <ostream>

#include "drive/InputSink.h"
#include "drive/PlayShortcuts.h"
#include "drive/StateKeys.h"
#include "platform/Director.h"

namespace script {

namespace {

// Plays one script on one sink.
class Interpreter {
  public:
    Interpreter(InputSink& sink, const RunSettings& settings, std::ostream& out, std::ostream& err)
        : sink_(sink), settings_(settings), out_(out), err_(err) {}

    // Carries out one command; EXIT_OK to go on, else the exit code of the run.
    int carryOut(const Command& c) {
        const auto x = [&] { return static_cast<float>(c.numbers.at(0)); };
        const auto y = [&] { return static_cast<float>(c.numbers.at(1)); };
        const auto n = [&] { return static_cast<int>(c.numbers.at(0)); };
        switch (c.kind) {
            case CommandKind::Wait:
                // The platform gives an app in the background no frames: neither does a wait.
                if (n() > 0 && sink_.runsFrames() && inBackground())
                    note(c, "the app is in the background: no frame runs until resume");
                frames(n());
                return EXIT_OK;
            case CommandKind::Tap:
                sink_.touchDown(x(), y());
                frames(1);
                sink_.touchUp(x(), y());
                return EXIT_OK;
            case CommandKind::Down:
                sink_.touchDown(x(), y());
                return EXIT_OK;
            case CommandKind::Move:
                sink_.touchMove(x(), y());
                return EXIT_OK;
            case CommandKind::Up:
                sink_.touchUp(x(), y());
                return EXIT_OK;
            case CommandKind::Cancel:
                sink_.touchCancel();
                return EXIT_OK;
            case CommandKind::Back:
                sink_.backKey();
                return EXIT_OK;
            case CommandKind::Pause:
                sink_.enterBackground();
                return EXIT_OK;
            case CommandKind::Resume:
                sink_.enterForeground();
                return EXIT_OK;
            case CommandKind::ContextLost:
                sink_.loseGraphicsContext();
                return EXIT_OK;
            case CommandKind::Shot:
                if (sink_.screenshot(c.text)) return EXIT_OK;
                return fault(c, "cannot write the screenshot " + c.text);
            case CommandKind::Play:
                if (!sink_.runsFrames())
                    return fault(c, "cannot play slot " + std::to_string(n()) + ": " + whyNoFrames());
                if (PlayShortcuts::play(sink_, n())) return EXIT_OK;
                return fault(c, "cannot play slot " + std::to_string(n()) + " (slots are 0..2)");
            case CommandKind::Warp:
                if (!sink_.runsFrames())
                    return fault(c, "cannot warp to screen " + std::to_string(n()) + ": " + whyNoFrames());
                if (PlayShortcuts::warp(sink_, n())) return EXIT_OK;
                return fault(c, "cannot warp to screen " + std::to_string(n()) +
                                    " (screens are 1..72, in play, with no change under way)");
            case CommandKind::Print:
                out_ << stateLine(sink_) << '\n';
                return EXIT_OK;
            case CommandKind::Expect:
                return expect(c);
        }
        return EXIT_OK;
    }

  private:
    // Counted frames; with trace, the state line after each. None run once the app has ended.
    void frames(int count) {
        for (int i = 0; i < count && sink_.runsFrames(); ++i) {
            sink_.runFrame(true);
            if (settings_.trace) out_ << stateLine(sink_) << '\n';
        }
    }

    int expect(const Command& c) {
        const StateKey* key = findStateKey(c.text);
        if (!key) return fault(c, "unknown state key '" + c.text + "'");
        const std::string actual = key->read(sink_);
        if (holds(c, actual, key->numeric)) return EXIT_OK;
        err_ << settings_.name << ':' << c.line << ": " << format(c) << " failed: " << key->name << '='
             << actual << '\n'
             << "state: " << stateLine(sink_) << '\n';
        return EXIT_EXPECTATION;
    }

    // Why no frame runs any more.
    std::string whyNoFrames() const {
        if (sink_.hasEnded()) return "the app has ended (the back key on a splash or the menu)";
        if (!sink_.started()) return "the game has not started";
        return "the session is over";
    }

    static bool inBackground() {
        const platform::Director* director = platform::Director::existing();
        return director && !director->isAnimating();
    }

    // Says something about a command that is carried out all the same.
    void note(const Command& c, const std::string& message) {
        err_ << settings_.name << ':' << c.line << ": " << format(c) << ": " << message << '\n';
    }

    int fault(const Command& c, const std::string& message) {
        err_ << settings_.name << ':' << c.line << ": " << message << '\n';
        return EXIT_SCRIPT_ERROR;
    }

    InputSink& sink_;
    const RunSettings& settings_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

bool needsRendering(const std::vector<Command>& commands) {
    for (const Command& command : commands)
        if (command.kind == CommandKind::Shot) return true;
    return false;
}

int run(InputSink& sink, const std::vector<Command>& commands, const RunSettings& settings, std::ostream& out,
        std::ostream& err) {
    Interpreter interpreter(sink, settings, out, err);
    for (const Command& command : commands) {
        if (sink.closed()) break;
        const int code = interpreter.carryOut(command);
        if (code != EXIT_OK) return code;
    }
    return EXIT_OK;
}

namespace {
// "  term    help", the help wrapped at 100 columns and indented under itself.
std::string helpEntry(const std::string& term, const std::string& help, std::size_t column) {
    constexpr std::size_t kWidth = 100;
    std::string text = "  " + term;
    if (text.size() + 2 > column) {
        text += '\n';
        text.append(column, ' ');
    } else
        text.resize(column, ' ');
    std::size_t lineLength = column;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find(' ', start);
        if (end == std::string::npos) end = help.size();
        const std::string word = help.substr(start, end - start);
        if (lineLength > column && lineLength + 1 + word.size() > kWidth) {
            text += '\n';
            text.append(column, ' ');
            lineLength = column;
        } else if (lineLength > column) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        start = end + 1;
    }
    return text + '\n';
}
}  // namespace

std::string commandsHelp() {
    std::string text;
    for (const CommandInfo& info : commandTable()) text += helpEntry(usage(info), info.help, 26);
    return text;
}

std::string keysHelp() {
    std::string text;
    for (const StateKey& key : stateKeys())
        text += helpEntry(key.name, std::string(key.help) + (key.numeric ? "" : " (text)"), 14);
    return text;
}

}  // namespace script
