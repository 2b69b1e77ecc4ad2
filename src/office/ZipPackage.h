#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The parts of an Office Open XML package, written as one zip file with libzip.
class ZipPackage {
  public:
    void add(const QString& name, const QByteArray& content);
    // Writes the package to path, replacing a file there; false (and error) when it cannot.
    bool write(const QString& path, QString* error = nullptr) const;

  private:
    QList<QPair<QString, QByteArray>> parts_;
};
