#pragma once

// Builds small LightWave objects for the reader's tests.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <array>
#include <vector>

struct LwoBuilder
{
    std::vector<std::array<float, 3>> points;
    std::vector<std::vector<uint16_t>> polygons;
    std::vector<uint16_t> tags;    ///< surface of each polygon
    std::vector<QString> surfaces; ///< names, also the TAGS chunk
    std::vector<std::array<float, 3>> colours;

    static void Put32(QByteArray& out, uint32_t value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        out.append(bytes, 4);
    }
    static void Put16(QByteArray& out, uint16_t value)
    {
        char bytes[2];
        qToBigEndian(value, bytes);
        out.append(bytes, 2);
    }
    static void PutFloat(QByteArray& out, float value) { Put32(out, std::bit_cast<uint32_t>(value)); }
    static void PutString(QByteArray& out, const QString& text)
    {
        out += text.toUtf8();
        out += '\0';
        if (out.size() % 2)
            out += '\0';
    }
    static QByteArray Chunk(const char* id, const QByteArray& body)
    {
        QByteArray out(id, 4);
        Put32(out, uint32_t(body.size()));
        return out + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    }

    QByteArray build() const
    {
        QByteArray tagNames, pnts, pols("FACE"), ptag("SURF"), surfs;
        for (const QString& name : surfaces)
            PutString(tagNames, name);
        for (const auto& p : points)
            for (float c : p)
                PutFloat(pnts, c);
        for (const auto& polygon : polygons) {
            Put16(pols, uint16_t(polygon.size()));
            for (uint16_t index : polygon)
                Put16(pols, index);
        }
        for (size_t i = 0; i < tags.size(); ++i) {
            Put16(ptag, uint16_t(i));
            Put16(ptag, tags[i]);
        }
        for (size_t s = 0; s < surfaces.size(); ++s) {
            QByteArray surf;
            PutString(surf, surfaces[s]);
            PutString(surf, QString());
            if (s < colours.size()) {
                surf += "COLR";
                Put16(surf, 14);
                for (float c : colours[s])
                    PutFloat(surf, c);
                Put16(surf, 0);
            }
            surfs += Chunk("SURF", surf);
        }
        const QByteArray body =
            "LWO2" + Chunk("TAGS", tagNames) + Chunk("PNTS", pnts) + Chunk("POLS", pols) + Chunk("PTAG", ptag) + surfs;
        QByteArray form("FORM");
        Put32(form, uint32_t(body.size()));
        return form + body;
    }
};
