#pragma once

#include <string>
#include <vector>

#include "engine/app/LogConsole.h"

namespace BrixelTest {

// Starts a test with an empty, enabled console and gives the captured lines.
class LogCapture {
  public:
    LogCapture() { Engine::LogConsole::Reset(); }
    ~LogCapture() { Engine::LogConsole::Reset(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& line : Engine::LogConsole::Captured()) {
            texts.push_back(line.text);
        }
        return texts;
    }
    std::vector<std::string> Texts(Engine::LogType type) const {
        std::vector<std::string> texts;
        for (const auto& line : Engine::LogConsole::Captured()) {
            if (line.type == type) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    // The first line of each text of that type: an exception's "<type>: <message>"
    // without the stack that follows it.
    std::vector<std::string> Heads(Engine::LogType type) const {
        std::vector<std::string> heads = Texts(type);
        for (std::string& text : heads) {
            text = text.substr(0, text.find('\n'));
        }
        return heads;
    }
    bool HasHead(const std::string& head) const {
        for (const auto& line : Engine::LogConsole::Captured()) {
            if (line.text.substr(0, line.text.find('\n')) == head) {
                return true;
            }
        }
        return false;
    }
    bool Has(const std::string& text) const { return Engine::LogConsole::HasLine(text); }
    bool HasContaining(const std::string& text) const {
        return Engine::LogConsole::HasLineContaining(text);
    }
    size_t Count() const { return Engine::LogConsole::Captured().size(); }
    void Clear() { Engine::LogConsole::ClearCaptured(); }
};

}  // namespace BrixelTest
