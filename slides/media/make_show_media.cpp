// Writes what the effect slide shows bring along: a piece of music for each effect type, rendered from its score
// into a WAVE file, and the picture shown in place of one that cannot be read.
//
//   make_show_media music SCORE WAVE
//   make_show_media error-picture PNG
//
// A score is a text of lines "word values...": `tempo` beats a minute, `meter` beats a bar, `pattern` the
// accompaniment (waltz, arpeggio, pad, march or pluck), `lead` and `accompaniment` the timbres (bell, piano, pad,
// pluck, flute), `chords` one chord a bar ("C", "Am", "F#m", "G7", "Dsus4", "Cmaj7"), and `melody` notes with their
// beats ("E5:2 D5:1", "r:1" a rest), bars apart by "|". The piece lasts its bars; what rings past its end sounds at
// its start, so that it repeats without a seam.

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Timbre
{
    std::vector<double> harmonics;
    double attack;
    double decay; ///< time constant of the fall after the attack, seconds
    double sustain;
    double release;
};

const std::map<QString, Timbre> kTimbres = {
    {"bell", {{1, 0.45, 0.2, 0.12, 0.05}, 0.004, 0.9, 0.0, 0.6}},
    {"piano", {{1, 0.5, 0.28, 0.14, 0.08, 0.04}, 0.006, 0.6, 0.15, 0.35}},
    {"pad", {{1, 0.35, 0.18, 0.1, 0.05}, 0.35, 2.0, 0.7, 0.8}},
    {"pluck", {{1, 0.6, 0.3, 0.2, 0.1}, 0.002, 0.18, 0.0, 0.15}},
    {"flute", {{1, 0.12, 0.05}, 0.06, 3.0, 0.8, 0.2}},
};

struct Note
{
    double start; ///< beats
    double length;
    int pitch; ///< MIDI number
    double gain;
    double pan; ///< -1 left, 1 right
    const Timbre* timbre;
};

int PitchOf(const QString& name)
{
    static const std::map<QChar, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.isEmpty() || !steps.count(name[0].toUpper()))
        return -1;
    int pitch = steps.at(name[0].toUpper());
    int at = 1;
    if (at < name.size() && name[at] == '#')
        ++pitch, ++at;
    else if (at < name.size() && name[at] == 'b')
        --pitch, ++at;
    bool ok = false;
    const int octave = name.mid(at).toInt(&ok);
    return ok ? pitch + 12 * (octave + 1) : -1;
}

/// The pitches of a chord in the octave from C4, the root first.
std::vector<int> ChordOf(const QString& name)
{
    QString root = name.left(1);
    int at = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b'))
        root += name[1], at = 2;
    const int base = PitchOf(root + "4");
    const QString kind = name.mid(at);
    std::vector<int> steps = {0, 4, 7};
    if (kind.startsWith("m") && !kind.startsWith("maj"))
        steps = {0, 3, 7};
    if (kind.contains("sus4"))
        steps = {0, 5, 7};
    if (kind.endsWith("maj7"))
        steps.push_back(11);
    else if (kind.endsWith("7"))
        steps.push_back(10);
    std::vector<int> pitches;
    for (int step : steps)
        pitches.push_back(base + step);
    return pitches;
}

struct Score
{
    double tempo = 90;
    int meter = 4;
    QString pattern = "pad";
    const Timbre* lead = &kTimbres.at("bell");
    const Timbre* accompaniment = &kTimbres.at("piano");
    QStringList chords;
    std::vector<Note> notes;
};

bool ReadScore(const QString& path, Score& score)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString melody;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString word = line.section(' ', 0, 0);
        const QString rest = line.section(' ', 1).trimmed();
        if (word == "tempo")
            score.tempo = rest.toDouble();
        else if (word == "meter")
            score.meter = rest.toInt();
        else if (word == "pattern")
            score.pattern = rest;
        else if (word == "lead" || word == "accompaniment") {
            if (!kTimbres.count(rest))
                return false;
            (word == "lead" ? score.lead : score.accompaniment) = &kTimbres.at(rest);
        } else if (word == "chords")
            score.chords += rest.split(' ', Qt::SkipEmptyParts);
        else if (word == "melody")
            melody += ' ' + rest;
        else
            return false;
    }
    score.chords.removeAll("|");
    double beat = 0;
    for (const QString& token : melody.split(' ', Qt::SkipEmptyParts)) {
        if (token == "|")
            continue;
        const QString name = token.section(':', 0, 0);
        const double length = token.section(':', 1, 1).toDouble();
        if (length <= 0)
            return false;
        if (name != "r") {
            const int pitch = PitchOf(name);
            if (pitch < 0)
                return false;
            score.notes.push_back({beat, length, pitch, 0.5, 0.15, score.lead});
        }
        beat += length;
    }
    return score.tempo > 0 && score.meter > 0 && !score.chords.isEmpty();
}

void Accompany(Score& score)
{
    const int m = score.meter;
    const Timbre* a = score.accompaniment;
    const Timbre* bass = &kTimbres.at("piano");
    for (int bar = 0; bar < score.chords.size(); ++bar) {
        const std::vector<int> chord = ChordOf(score.chords[bar]);
        const double at = double(bar) * m;
        const int root = chord[0] - 24;
        auto add = [&](double beat, double length, int pitch, double gain, double pan, const Timbre* timbre) {
            score.notes.push_back({at + beat, length, pitch, gain, pan, timbre});
        };
        if (score.pattern == "waltz") {
            add(0, m, root, 0.45, 0, bass);
            for (int b = 1; b < m; ++b)
                for (size_t i = 0; i < chord.size(); ++i)
                    add(b, 0.9, chord[i], 0.16, -0.3, a);
        } else if (score.pattern == "arpeggio") {
            add(0, m, root, 0.4, 0, bass);
            const int steps = m * 2;
            for (int s = 0; s < steps; ++s) {
                const int tone = chord[size_t(s) % chord.size()] + 12 * (s / int(chord.size()) % 2) - 12;
                add(s * 0.5, 1.2, tone, 0.2, s % 2 ? 0.4 : -0.4, a);
            }
        } else if (score.pattern == "march") {
            for (int b = 0; b < m; ++b) {
                add(b, 0.5, b % 2 ? chord[2] - 24 : root, 0.4, 0, bass);
                for (int tone : chord)
                    add(b + 0.5, 0.35, tone, 0.13, -0.3, a);
            }
        } else if (score.pattern == "pluck") {
            for (int b = 0; b < m; ++b) {
                if (b % 2 == 0)
                    add(b, 0.6, root, 0.4, 0, bass);
                add(b, 0.3, chord[size_t(b) % chord.size()] + 12, 0.22, 0.35, a);
                add(b + 0.5, 0.3, chord[size_t(b + 1) % chord.size()], 0.18, -0.35, a);
            }
        } else {
            add(0, m, root, 0.35, 0, bass);
            for (size_t i = 0; i < chord.size(); ++i)
                add(0, m, chord[i] - (i == 0 ? 0 : 12), 0.14, i % 2 ? 0.5 : -0.5, a);
        }
    }
}

std::vector<double> Render(const Score& score, int64_t& frames)
{
    const double secondsPerBeat = 60.0 / score.tempo;
    frames = int64_t(std::llround(score.chords.size() * score.meter * secondsPerBeat * kRate));
    std::vector<double> mix(size_t(frames) * 2, 0.0);
    for (const Note& note : score.notes) {
        const Timbre& t = *note.timbre;
        const double frequency = 440.0 * std::pow(2.0, (note.pitch - 69) / 12.0);
        const double held = note.length * secondsPerBeat;
        const double ends = held + t.release;
        const int64_t first = int64_t(note.start * secondsPerBeat * kRate);
        const double left = note.gain * std::sqrt((1 - note.pan) / 2);
        const double right = note.gain * std::sqrt((1 + note.pan) / 2);
        for (int64_t i = 0; i < int64_t(ends * kRate); ++i) {
            const double time = double(i) / kRate;
            double level = time < t.attack ? time / t.attack
                                           : t.sustain + (1 - t.sustain) * std::exp(-(time - t.attack) / t.decay);
            if (time > held)
                level *= std::max(0.0, 1 - (time - held) / t.release);
            double value = 0;
            for (size_t h = 0; h < t.harmonics.size(); ++h) {
                const double partial = frequency * double(h + 1);
                if (partial < kRate / 2.0)
                    value += t.harmonics[h] * std::sin(2 * M_PI * partial * time) *
                             std::exp(-time * double(h) * 0.8); // the upper partials fade first
            }
            // Past the end the note rings on at the start of the piece.
            const size_t at = size_t((first + i) % frames);
            mix[at * 2] += value * level * left;
            mix[at * 2 + 1] += value * level * right;
        }
    }
    // A little room: echoes that also wrap round.
    const std::vector<double> dry = mix;
    const int64_t delays[] = {int64_t(0.113 * kRate), int64_t(0.197 * kRate), int64_t(0.271 * kRate)};
    for (int round = 0; round < 2; ++round)
        for (int64_t d : delays)
            for (int64_t i = 0; i < frames; ++i)
                for (int c = 0; c < 2; ++c)
                    mix[size_t(i) * 2 + c] += 0.12 * dry[size_t((i + frames - d * (round + 1)) % frames) * 2 + (1 - c)];
    return mix;
}

bool WriteWave(const QString& path, const std::vector<double>& mix, int64_t frames)
{
    double peak = 1e-9;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double scale = 0.7 * 32767 / peak;
    QByteArray data(int(frames * 4), 0);
    for (int64_t i = 0; i < frames * 2; ++i) {
        const int16_t v = int16_t(std::clamp(std::lround(mix[size_t(i)] * scale), -32767L, 32767L));
        data[int(i * 2)] = char(v & 0xFF);
        data[int(i * 2 + 1)] = char((v >> 8) & 0xFF);
    }
    QByteArray file;
    auto put32 = [&](uint32_t v) {
        for (int b = 0; b < 4; ++b)
            file += char((v >> (8 * b)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) { file += char(v & 0xFF), file += char(v >> 8); };
    file += "RIFF";
    put32(uint32_t(36 + data.size()));
    file += "WAVEfmt ";
    put32(16), put16(1), put16(2), put32(kRate), put32(kRate * 4), put16(4), put16(16);
    file += "data";
    put32(uint32_t(data.size()));
    file += data;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

bool WriteErrorPicture(const QString& path)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(0x2C, 0x57, 0x67));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor slate(0xF2, 0xF5, 0xF6), accent(0xE8, 0x91, 0x3A);
    // A photo whose lower right corner is torn away.
    QPainterPath photo;
    photo.moveTo(200, 150);
    photo.lineTo(440, 150);
    photo.lineTo(440, 270);
    photo.lineTo(400, 290);
    photo.lineTo(370, 275);
    photo.lineTo(340, 310);
    photo.lineTo(310, 300);
    photo.lineTo(290, 330);
    photo.lineTo(200, 330);
    photo.closeSubpath();
    painter.setPen(QPen(slate, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(photo);
    painter.drawEllipse(QPointF(260, 205), 18, 18);
    painter.drawPolyline(QPolygonF({QPointF(210, 320), QPointF(270, 250), QPointF(310, 290)}));
    painter.setPen(QPen(accent, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(400, 320), QPointF(450, 370));
    painter.drawLine(QPointF(450, 320), QPointF(400, 370));
    painter.end();
    return picture.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments[1] == "music") {
        Score score;
        if (!ReadScore(arguments[2], score)) {
            std::fprintf(stderr, "%s is no score\n", qPrintable(arguments[2]));
            return 1;
        }
        Accompany(score);
        int64_t frames = 0;
        const std::vector<double> mix = Render(score, frames);
        return WriteWave(arguments[3], mix, frames) ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments[1] == "error-picture")
        return WriteErrorPicture(arguments[2]) ? 0 : 1;
    std::fprintf(stderr, "usage: make_show_media music SCORE WAVE | error-picture PNG\n");
    return 2;
}
