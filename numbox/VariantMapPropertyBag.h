#pragma once

#include "numbox/OrvNumTextboxInterface.h"

#include <QVariantMap>

namespace duvex {

// Stored properties kept in memory; a value equal to its default is not kept.
class VariantMapPropertyBag : public PropertyBag {
  public:
    VariantMapPropertyBag() = default;
    explicit VariantMapPropertyBag(QVariantMap values) : m_values(std::move(values)) {}

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) override {
        return m_values.value(name, defaultValue);
    }
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override {
        if (value == defaultValue)
            m_values.remove(name);
        else
            m_values.insert(name, value);
    }

    const QVariantMap& values() const { return m_values; }

  private:
    QVariantMap m_values;
};

} // namespace duvex
