#pragma once

#include "platform/ui/Prompts.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace test {

// While it lives, the message box whose text begins with `prompt` first runs `act`, then
// is answered as scripted: what another copy of the program does while the question is
// open, between a window's check and its write. Every other prompt passes straight on.
class WhileAsked {
public:
    WhileAsked(QString prompt, std::function<void()> act) {
        auto inner = ui::SetPromptBackend(nullptr);
        auto backend = std::make_unique<Backend>(std::move(inner), std::move(prompt), std::move(act));
        m_backend = backend.get();
        ui::SetPromptBackend(std::move(backend));
    }
    ~WhileAsked() {
        // The scripted prompts go back in place, as they were before.
        ui::SetPromptBackend(std::move(m_backend->inner));
    }
    WhileAsked(const WhileAsked&) = delete;
    WhileAsked& operator=(const WhileAsked&) = delete;

    // Times the act has run.
    int acted() const { return m_backend->acted; }

private:
    struct Backend final : ui::PromptBackend {
        Backend(std::unique_ptr<ui::PromptBackend> in, QString p, std::function<void()> a)
            : inner(std::move(in)), prompt(std::move(p)), act(std::move(a)) {}
        int msgBox(const QString& text, int style, const QString& title) override {
            if (text.startsWith(prompt)) {
                ++acted;
                act();
            }
            return inner->msgBox(text, style, title);
        }
        bool inputBox(const QString& p, const QString& title, const QString& defaultText,
                      QString& answer) override {
            return inner->inputBox(p, title, defaultText, answer);
        }
        QString openFileName(const QString& title, const QString& dir, const QString& filter) override {
            return inner->openFileName(title, dir, filter);
        }
        QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
            return inner->saveFileName(title, dir, filter);
        }
        QString folderName(const QString& title, const QString& dir) override {
            return inner->folderName(title, dir);
        }
        std::unique_ptr<ui::PromptBackend> inner;
        QString prompt;
        std::function<void()> act;
        int acted = 0;
    };
    Backend* m_backend = nullptr; // owned by the prompts while installed
};

} // namespace test
