#pragma once

#include "numbox/OrvNumTextboxInterface.h"

#include <QDir>
#include <QLibrary>
#include <QWidget>

// Host side of the control library: loads libduvex.so from a folder (the program folder) and
// creates controls by ProgID. Header-only, so a host links nothing of the library.
namespace duvex {

class DuvexLibrary {
  public:
    explicit DuvexLibrary(const QString& folder) : m_library(QDir(folder).filePath(LIBRARY_FILE_NAME)) {
        if (!m_library.load()) return;
        m_create = reinterpret_cast<CreateControlFunction>(m_library.resolve(CREATE_CONTROL_SYMBOL));
        m_setHooks = reinterpret_cast<SetHooksFunction>(m_library.resolve(SET_HOOKS_SYMBOL));
    }

    bool isLoaded() const { return m_create != nullptr && m_setHooks != nullptr; }
    QString errorString() const { return m_library.errorString(); }

    // nullptr when the library is not loaded or does not know the ProgID.
    QWidget* createControl(const char* progId, QWidget* parent) const {
        return m_create ? m_create(progId, parent) : nullptr;
    }
    OrvNumTextboxInterface* createNumTextbox(QWidget* parent) const {
        return qobject_cast<OrvNumTextboxInterface*>(createControl(PROGID, parent));
    }
    void setHooks(const DuvexHooks* hooks) const {
        if (m_setHooks) m_setHooks(hooks);
    }

  private:
    // Never unloaded: controls created from it may outlive this object.
    QLibrary m_library;
    CreateControlFunction m_create = nullptr;
    SetHooksFunction m_setHooks = nullptr;
};

} // namespace duvex
