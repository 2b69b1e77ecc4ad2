#pragma once

#include <QByteArray>
#include <algorithm>
#include <zlib.h>

// Deflates the stream's pending input with the given flush, appending what comes out to out, whose room
// doubles as it fills (never less than 64 KiB at a time). The compressed bytes do not depend on how the
// room is handed out. Returns zlib's last result; Z_STREAM_ERROR means the stream is unusable.
inline int deflateAppending(z_stream& z, QByteArray& out, int flush) {
    constexpr qsizetype kLeastRoom = 64 * 1024;
    int result = Z_OK;
    do {
        if (out.capacity() - out.size() < kLeastRoom)
            out.reserve(std::max(out.capacity() * 2, out.size() + kLeastRoom));
        const qsizetype used = out.size();
        const qsizetype room = out.capacity() - used;
        out.resize(out.capacity());
        z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        z.avail_out = uInt(room);
        result = deflate(&z, flush);
        out.resize(used + room - qsizetype(z.avail_out));
        if (result == Z_STREAM_ERROR) return result;
    } while (z.avail_in > 0 || z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return result;
}
