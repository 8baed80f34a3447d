#include <cmlib/dib.h>
#include <cmlib/media_support.h>
#include <cmlib/movie.h>
#include <cmlib/profile.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <platform/compound_file.h>

#include <gtest/gtest.h>

namespace {

/// Runs ffmpeg quietly and gives the path of what it made.
QString Ffmpeg(const QString& name, const QStringList& arguments)
{
    const QString path = support::TestPath(name);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments + QStringList{path});
    EXPECT_TRUE(ffmpeg.waitForFinished(120000));
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().constData();
    return path;
}

QString Probe(const QString& path, const QString& entries)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=" + entries, "-of", "csv=p=0", path});
    ffprobe.waitForFinished(120000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

QString PalDv(const QString& name, int seconds, bool sound)
{
    QStringList arguments{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=720x576:rate=25:duration=%1").arg(seconds)};
    if (sound)
        arguments +=
            {"-f",  "lavfi", "-i",   QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
             "-ac", "2",     "-c:a", "pcm_s16le"};
    arguments += {"-c:v", "dvvideo", "-pix_fmt", "yuv420p"};
    return Ffmpeg(name, arguments);
}

void UsePal()
{
    ASSERT_TRUE(CMWriteProfileInt("Common", "SystemInfo", 1));
    ASSERT_TRUE(CMIsPal());
}

} // namespace

TEST(Movies, DvMoviesPassTheSupportTestAndDescribeThemselves)
{
    UsePal();
    const QString ten = PalDv("ten.avi", 10, false);
    EXPECT_TRUE(CMTLCheckSupportFile(ten));
    EXPECT_TRUE(CMTLCheckSupportAVI(ten));
    EXPECT_EQ(CMTLGetInformationString(ten), "Length 00:00:10:00");

    const QString voiced = PalDv("voiced.avi", 2, true);
    EXPECT_TRUE(CMTLCheckSupportAVI(voiced));
    EXPECT_EQ(CMTLGetInformationString(voiced), "Length 00:00:02:00, Frequency 48000Hz");

    const QString short4 = Ffmpeg("four.avi", {"-f", "lavfi", "-i", "testsrc=size=720x576:rate=25", "-frames:v", "4",
                                               "-c:v", "dvvideo", "-pix_fmt", "yuv420p"});
    EXPECT_FALSE(CMTLCheckSupportAVI(short4));
    const QString mjpeg =
        Ffmpeg("other.avi", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1", "-c:v", "mjpeg"});
    EXPECT_FALSE(CMTLCheckSupportAVI(mjpeg));

    const QString mpeg =
        Ffmpeg("two.mpg", {"-f", "lavfi", "-i", "testsrc=size=352x288:rate=25:duration=2", "-c:v", "mpeg1video"});
    EXPECT_TRUE(CMTLCheckSupportFile(mpeg));
    QFile::copy(mpeg, support::TestPath("two.mp2"));
    EXPECT_FALSE(CMTLCheckSupportMovie(support::TestPath("two.mp2")));
}

TEST(Movies, APhotoLoadsNoMovieLibraryAndAMovieLoadsThemWhenOpened)
{
    // FFmpeg's libraries stay out of a process that has only met photos, even when a question about one reaches the
    // movie plug-in.
    if (support::RunInOwnProcess())
        return;
    const QString photo = support::SavePicture("photo.jpg", support::QuarterPicture(QSize(40, 30)));
    EXPECT_EQ(CCMDIB().GetOrientationInfo(photo), kOrientationUnknown);
    EXPECT_TRUE(support::IsMapped("/reelode.vcp"));
    EXPECT_FALSE(support::IsMapped("/libavcodec.so"));
    EXPECT_FALSE(support::IsMapped("/libavformat.so"));

    UsePal();
    CMMovie* movie = CMTLAVIFileOpen(PalDv("opened.avi", 1, false));
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(support::IsMapped("/libavcodec.so"));
    EXPECT_EQ(CMTLAVIGetTotalFrames(movie), 25);
    EXPECT_EQ(CMTLAVIGetNonCompressedStream(movie, 3).GetDimensions(), QSize(720, 576));
    CMTLAVIFileClose(movie);
}

TEST(Movies, FramesSoundAndWriting)
{
    UsePal();
    const QString source = PalDv("source.avi", 2, true);
    CMMovie* movie = CMTLAVIFileOpen(source);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(CMTLAVIGetTotalFrames(movie), 50);
    uint32_t rate = 0, scale = 0, fcc = 0;
    ASSERT_EQ(CMTLAVIGetVideoRatio(movie, &rate, &scale), S_OK);
    EXPECT_EQ(double(rate) / scale, 25.0);
    ASSERT_EQ(CMTLAVIGetFccHeader(movie, &fcc), S_OK);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&fcc), 4), "dvsd");
    int channels = 0, bits = 0;
    ASSERT_EQ(CMTLAVIGetAudioChannelsAndBits(movie, &channels, &bits), S_OK);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 16);

    const CCMDIB picture = CMTLAVIGetNonCompressedStream(movie, 10);
    ASSERT_EQ(picture.GetDimensions(), QSize(720, 576));
    std::vector<uint8_t> frame(kDvFrameBytesPal);
    ASSERT_EQ(CMTLAVIGetCompressedStream(movie, 10, frame), S_OK);
    std::vector<uint8_t> sound(48000 * 4);
    size_t soundBytes = 0;
    ASSERT_EQ(CMTLAVIGetWaveData(movie, 0, 25, sound, &soundBytes), S_OK);
    EXPECT_EQ(soundBytes, 48000u * 4);
    // At 32000 Hz one frame's sound shrinks to two thirds.
    std::vector<uint8_t> converted(8000);
    ASSERT_EQ(CMTLAVIGetCompressedStreamEx(movie, 5, frame, kRate32000, converted, &soundBytes), S_OK);
    EXPECT_EQ(soundBytes, 1280u * 4);
    EXPECT_EQ(CMTLAVIFileClose(movie), S_OK);

    // Written: one picture and one DV frame, each with sound.
    const QString written = support::TestPath("written.avi");
    CMMovie* writer = CMTLAVIInitCreateAVI(written, kCreateLater);
    ASSERT_NE(writer, nullptr);
    ASSERT_EQ(CMTLAVIOpenW(writer, written), S_OK);
    EXPECT_EQ(CMTLAVIOpenW(writer, written), E_ACCESSDENIED);
    ASSERT_EQ(CMTLAVISetParameters(writer, true, 48000, 2), S_OK);
    const std::vector<uint8_t> frameSound(1920 * 4, 0);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(CMTLAVIWrite(writer, picture, frameSound), S_OK);
    ASSERT_EQ(CMTLAVIWriteDIF(writer, frame, frameSound), S_OK);
    EXPECT_FALSE(QFile::exists(written));
    ASSERT_EQ(CMTLAVICloseCreateAVI(writer), S_OK);
    EXPECT_EQ(Probe(written, "codec_name,width,height,nb_read_frames"), "dvvideo,720,576,7");
    EXPECT_TRUE(CMTLCheckSupportAVI(written));

    CCMDIB first;
    ASSERT_EQ(first.Load(written, kLoadMain), S_OK);
    EXPECT_EQ(first.GetDimensions(), QSize(720, 576));
    EXPECT_NEAR(int(RedOf(first.GetPixel(360, 288))), int(RedOf(picture.GetPixel(360, 288))), 24);

    // A raw DV stream, as a camera's transfer program writes it, shows its first frame too.
    const QString raw = Ffmpeg("raw.dv", {"-i", source, "-c", "copy", "-f", "dv"});
    CCMDIB rawFirst;
    CCMDIB sourceFirst;
    ASSERT_EQ(rawFirst.Load(raw, kLoadMain), S_OK);
    ASSERT_EQ(sourceFirst.Load(source, kLoadMain), S_OK);
    EXPECT_EQ(rawFirst.GetDimensions(), QSize(720, 576));
    for (const QPoint at : {QPoint(100, 100), QPoint(360, 288), QPoint(600, 500)})
        EXPECT_EQ(rawFirst.GetPixel(at.x(), at.y()), sourceFirst.GetPixel(at.x(), at.y()));
}

TEST(Movies, WaveFilesAndCaptureLimits)
{
    struct Case
    {
        const char* name;
        int rate, channels;
        const char* format;
        bool supported;
    };
    for (const Case& c : {Case{"mono.wav", 44100, 1, "s16", false}, Case{"stereo.wav", 44100, 2, "s16", true},
                          Case{"eight.wav", 44100, 2, "u8", false}, Case{"slow.wav", 8000, 2, "s16", false},
                          Case{"twelve.wav", 12000, 2, "s16", true}}) {
        const QString path = Ffmpeg(
            c.name, {"-f", "lavfi", "-i",
                     QStringLiteral("anullsrc=r=%1:cl=%2").arg(c.rate).arg(c.channels == 1 ? "mono" : "stereo"), "-t",
                     "1", "-c:a", QStringLiteral("pcm_%1").arg(c.format == QString("u8") ? "u8" : "s16le")});
        EXPECT_EQ(CMTLCheckSupportAudio(path), c.supported) << c.name;
        EXPECT_EQ(CMTLIsAudioClip(path), c.supported) << c.name;
    }
    const QString ten = Ffmpeg(
        "ten.wav", {"-f", "lavfi", "-i", "anullsrc=r=48000:cl=stereo", "-t", "10", "-c:a", "pcm_s16le", "-bitexact"});
    EXPECT_EQ(CMTLGetInformationString(ten), "10.000 Seconds, 48000 Hz , 16 bits, Stereo");
    WAVEFORMATEX format;
    uint32_t blocks = 0;
    ASSERT_TRUE(CMTLGetWaveFormat(ten, &format, &blocks));
    EXPECT_EQ(blocks, 480000u);
    EXPECT_FALSE(CMTLGetWaveFormat(support::WriteFile("bad.wav", "RIFF\x10\0\0\0WAVEfmt "), &format));

    EXPECT_EQ(CMTLGetMaxCaptureSize(support::TestPath()), 216000);
}

TEST(Movies, StillPictureDescriptions)
{
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(30, 20), 24), S_OK);
    const QString png = support::TestPath("still.png");
    ASSERT_EQ(picture.Save(png, 100, nullptr), S_OK);
    EXPECT_EQ(CMTLGetInformationString(png), "30x20 , 24bit (PNG)");
    EXPECT_TRUE(CMTLCheckSupportBMP(png));
    EXPECT_TRUE(CMTLCheckSupportFile(png));
    EXPECT_FALSE(CMTLCheckSupportFile(support::WriteFile("broken.png", "not a picture at all")));
    EXPECT_FALSE(CMTLCheckSupportBMP(support::TestPath("clip.avi")));
    EXPECT_EQ(CMTLGetInformationString(support::WriteFile("x.ttl", "...")), "");
}

TEST(Movies, DvStillsProjectsAndTitles)
{
    UsePal();
    const QString movie = PalDv("still.avi", 1, false);
    CMMovie* handle = CMTLAVIFileOpen(movie);
    ASSERT_NE(handle, nullptr);
    std::vector<uint8_t> frame(kDvFrameBytesPal);
    ASSERT_EQ(CMTLAVIGetCompressedStream(handle, 3, frame), S_OK);
    CMTLAVIFileClose(handle);
    const QString still = support::WriteFile(
        "frame.dvf", QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
    CCMDIB picture;
    ASSERT_EQ(picture.Load(still, kLoadMain), S_OK);
    EXPECT_EQ(picture.GetDimensions(), QSize(720, 576));
    tagPICTINFO camera;
    ASSERT_EQ(picture.GetInfo(still, &camera, kInfoDvCamera), S_OK);
    EXPECT_NE(camera.as<DvCameraInfo>(), nullptr);
    EXPECT_TRUE(FAILED(picture.Load(support::WriteFile("short.dvf", "DV? no"), kLoadMain)));

    // A retouch project shows its preview, and tells the size of its page.
    CCMDIB preview;
    ASSERT_EQ(preview.Create(QSize(160, 120), 24), S_OK);
    preview.SetPixel(10, 10, RGB(200, 10, 10));
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    ASSERT_TRUE(preview.Write(&bmp));
    QByteArray contents = "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.10_aQHb7J";
    const int32_t page[2] = {1600, 1200};
    contents.append(reinterpret_cast<const char*>(page), 8);
    contents.append(QByteArray(40, '\0'));
    platform::Storage root;
    root.streams["Contents"] = contents;
    root.streams["IconData"] = bmp.data();
    const QString project = support::TestPath("page.qrt");
    ASSERT_EQ(platform::WriteCompoundFile(project, root), S_OK);
    CCMDIB shown;
    ASSERT_EQ(shown.Load(project, kLoadEmbedded), S_OK);
    EXPECT_EQ(shown.GetPixel(10, 10), RGB(200, 10, 10));
    BITMAPINFOHEADER header;
    QString description;
    ASSERT_EQ(shown.GetInfo(project, &header, description), S_OK);
    EXPECT_EQ(QSize(header.biWidth, header.biHeight), QSize(1600, 1200));

    // Title files are taken when they hold a JPEG, PNG or BMP picture.
    CCMDIB title;
    QFile::copy(support::TestPath("page.qrt"), support::TestPath("other.ttl"));
    EXPECT_EQ(title.Load(support::TestPath("other.ttl"), kLoadMain), E_NOT_SUPPORTED);
    ASSERT_EQ(preview.Save(support::TestPath("title.png"), 100, nullptr), S_OK);
    QFile::copy(support::TestPath("title.png"), support::TestPath("title.ttl"));
    ASSERT_EQ(title.Load(support::TestPath("title.ttl"), kLoadMain), S_OK);
    EXPECT_EQ(title.GetPixel(10, 10), RGB(200, 10, 10));
}
