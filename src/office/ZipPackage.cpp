#include "office/ZipPackage.h"

#include <QFile>
#include <zip.h>

void ZipPackage::add(const QString& name, const QByteArray& content) {
    parts_.append({name, content});
}

bool ZipPackage::write(const QString& path, QString* error) const {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        const QString why = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return fail(why);
    }
    for (const auto& [name, content] : parts_) {
        // libzip reads the buffer at close, so it must live until then: parts_ does.
        zip_source_t* src = zip_source_buffer(zip, content.constData(), zip_uint64_t(content.size()), 0);
        if (!src ||
            zip_file_add(zip, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (src) zip_source_free(src);
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            return fail(why);
        }
    }
    if (zip_close(zip) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return fail(why);
    }
    return true;
}
