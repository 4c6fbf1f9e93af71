#pragma once

#include "platform/ui/FormFactory.h"

#include <QStringList>
#include <initializer_list>

namespace test {

// A subsystem's windows registered in place of their placeholders for as long as it lives;
// then the placeholders are back.
class RegisteredForms {
public:
    RegisteredForms(void (*registerForms)(), std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_names << QString::fromLatin1(name);
        registerForms();
    }
    // `names` ends with a null pointer.
    RegisteredForms(void (*registerForms)(), const char* const* names) {
        for (; *names; ++names)
            m_names << QString::fromLatin1(*names);
        registerForms();
    }
    ~RegisteredForms() {
        for (const QString& name : m_names)
            ui::SetFormFactory(name, {});
    }
    RegisteredForms(const RegisteredForms&) = delete;
    RegisteredForms& operator=(const RegisteredForms&) = delete;

private:
    QStringList m_names;
};

} // namespace test
