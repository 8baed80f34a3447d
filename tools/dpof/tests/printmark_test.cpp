#include "dpof_entries.h"
#include "dpof_order.h"
#include "picture_kind.h"
#include "print_order_dialog.h"

#include <cmlib/profile.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/small_volume.h>
#include <support/wait.h>
#include <toolentries/printmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace printmark {

namespace {

const platform::Module& Tool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libPrintmark.so");
    return module;
}

QByteArray Little16(uint16_t value)
{
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8);
}

QByteArray Little32(uint32_t value)
{
    return Little16(uint16_t(value & 0xFFFF)) + Little16(uint16_t(value >> 16));
}

/// An Exif JPEG of no real picture: the header, IFD0 with its Exif pointer, and an Exif IFD with `version`.
QByteArray ExifJpeg(const QByteArray& version, uint32_t exifPointer = 26)
{
    QByteArray tiff = "II" + Little16(42) + Little32(8);
    tiff += Little16(1) + Little16(0x8769) + Little16(4) + Little32(1) + Little32(exifPointer) + Little32(0);
    tiff += Little16(1) + Little16(0x9000) + Little16(7) + Little32(4) + version + Little32(0);
    QByteArray segment = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + char((segment.size() + 2) >> 8) + char((segment.size() + 2) & 0xFF) +
           segment + QByteArray("\xFF\xD9", 2);
}

PictureKind KindOf(const QString& path, ProbeStatus* status = nullptr)
{
    PictureKind kind = PICTKIND_BMP1;
    const ProbeStatus result = ProbePictureKind(path, &kind);
    if (status)
        *status = result;
    return kind;
}

TEST(PictureKind, TellsTheKindFromTheFirstBytes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        PictureKind kind;
        ProbeStatus status;
    };
    QByteArray bottomUp =
        "BM" + QByteArray(20, '\0') + Little32(16) + Little16(1) + Little16(24) + QByteArray(24, '\0');
    QByteArray topDown = bottomUp;
    topDown.replace(22, 4, Little32(uint32_t(-16)));
    QByteArray jfif = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\0", 11) + ExifJpeg("0220").mid(2);
    // A pointer back to IFD0 would scan for ever if it were followed each time.
    const QByteArray looping = ExifJpeg("0230", 0).replace(42, 2, Little16(0x8769));
    const Case cases[] = {
        {"exif2.jpg", ExifJpeg("0220"), PICTKIND_EXIF2_JPEG, kProbeRecognised},
        {"exif1.jpg", ExifJpeg("0110"), PICTKIND_EXIF1_JPEG, kProbeRecognised},
        {"exif3.jpg", ExifJpeg("0300"), PICTKIND_NONE, kProbeNotRecognised},
        {"jfif.jpg", jfif, PICTKIND_JFIF, kProbeRecognised},
        {"cut.jpg", ExifJpeg("0220").left(30), PICTKIND_NONE, kProbeNotRecognised},
        {"loop.jpg", looping, PICTKIND_NONE, kProbeNotRecognised},
        {"up.bmp", bottomUp, PICTKIND_BMP24, kProbeRecognised},
        {"down.bmp", topDown, PICTKIND_BMP24, kProbeNotRecognised},
        {"text.txt", "hello", PICTKIND_NONE, kProbeRecognised},
        {"empty.jpg", "", PICTKIND_NONE, kProbeEmpty},
    };
    for (const Case& c : cases) {
        ProbeStatus status{};
        EXPECT_EQ(KindOf(support::WriteFile(c.name, c.bytes), &status), c.kind) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
    ProbeStatus status{};
    EXPECT_EQ(KindOf(support::TestPath("missing.jpg"), &status), PICTKIND_NONE);
    EXPECT_EQ(status, kProbeUnreadable);
    const QString fifo = support::TestPath("pipe.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(KindOf(fifo, &status), PICTKIND_NONE);
    EXPECT_EQ(status, kProbeUnreadable);

    // TIFF files: with an Exif IFD that names its version, and without.
    const QString plain = support::SavePicture("plain.tif", support::FlatPicture({8, 8}, Qt::red));
    EXPECT_EQ(KindOf(plain), PICTKIND_NONE);
    QByteArray exifTiff = "MM" + QByteArray("\x00\x2A\x00\x00\x00\x08", 6);
    exifTiff += QByteArray("\x00\x01\x87\x69\x00\x04\x00\x00\x00\x01\x00\x00\x00\x1A\x00\x00\x00\x00", 18);
    exifTiff += QByteArray("\x00\x01\x90\x00\x00\x07\x00\x00\x00\x04", 10) + "0220";
    EXPECT_EQ(KindOf(support::WriteFile("exif.tif", exifTiff)), PICTKIND_EXIF_TIFF);
}

/// A card with a camera folder, whose mount point holds a blank.
struct Card
{
    Card() : root(support::MakeCard("MY CARD")) { support::MakeFolder(root + "/DCIM/100SHOTS"); }

    QString picture(const QString& name, const QByteArray& bytes = ExifJpeg("0220"))
    {
        return support::WriteFile(root + "/DCIM/100SHOTS/" + name, bytes);
    }
    QByteArray order() const { return support::ReadFile(root + "/MISC/AUTPRINT.MRK"); }

    QString root;
};

QByteArray Lines(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return text;
}

const QByteArray kFreshHeader = Lines({"[HDR]", "GEN REV = 01.10", "GEN CRT = \"Tessavo (Pictavo)\" -01.00", ""});

TEST(DpofOrder, AFreshOrderIsWrittenAsThePrinterReadsIt)
{
    Card card;
    const QString shot = card.picture("shot0001.jpg");
    CDpofOrder order;
    ASSERT_EQ(order.OpenCard(shot), CDpofOrder::kCardOpened);
    EXPECT_EQ(order.GetRoot(), card.root);
    EXPECT_EQ(order.LoadOrder(), CDpofOrder::Loaded::NoOrder);
    CDpofJob job = CDpofJob::ForPicture(shot);
    job.quantity = 3;
    order.GetJobs().push_back(job);
    ASSERT_TRUE(order.SaveOrder());
    EXPECT_EQ(card.order(),
              kFreshHeader + Lines({"[JOB]", "PRT PID = 001", "PRT TYP = STD", "PRT QTY = 003", "IMG FMT = EXIF2 -J",
                                    "<IMG SRC = \"../DCIM/100SHOTS/SHOT0001.JPG\">", ""}));
    EXPECT_FALSE(QFile::exists(card.root + "/MISC/AUTPRINT.bak"));

    // Read back, the upper-case name finds the picture.
    CDpofOrder again;
    again.OpenCard(shot);
    ASSERT_EQ(again.LoadOrder(), CDpofOrder::Loaded::Order);
    ASSERT_EQ(again.GetJobs().size(), 1u);
    EXPECT_EQ(again.GetJobs()[0].quantity, 3);
    EXPECT_EQ(again.GetTotalCopies(), 3);
    EXPECT_EQ(LocateOnCard(card.root, "/DCIM/100SHOTS/SHOT0001.JPG"), CardLookup::Found);
    EXPECT_EQ(LocateOnCard(card.root, "/DCIM/../DCIM/100SHOTS/SHOT0001.JPG"), CardLookup::Missing);
    EXPECT_EQ(again.OpenCard("relative/shot.jpg"), CDpofOrder::kNotAPath);
    EXPECT_EQ(again.OpenCard(support::WriteFile("elsewhere/shot0001.jpg", "x")), CDpofOrder::kNotOnACard);
}

TEST(DpofOrder, WhatACameraWroteSurvivesAChange)
{
    Card card;
    const QString first = card.picture("DSC00001.JPG");
    card.picture("DSC00002.JPG");
    support::MakeFolder(card.root + "/DCIM/101SHOTS");
    support::WriteFile(card.root + "/DCIM/101SHOTS/DSC00003.JPG", ExifJpeg("0220"));
    const QByteArray user = QByteArray("USR NAM = \"\x93\x8C\x8B\x9E\"");
    const QByteArray camera = Lines({"[HDR]", "GEN REV = 01.10", "GEN CRT = \"Camera\" -01.00"}) + user + "\r\n" +
                              Lines({"GEN DTM = 2004:07:15:10:00:00",
                                     "",
                                     "[JOB]",
                                     "PRT PID = 001",
                                     "PRT TYP = STD",
                                     "IMG FMT = EXIF2 -J",
                                     "<IMG SRC = \"../DCIM/100SHOTS/DSC00001.JPG\">",
                                     "PRT QTY = 002",
                                     "CFG DSC = \"DATE\"",
                                     "CFG DSC = \"100\"",
                                     "VUQ RGN = BGN",
                                     "VUQ VNM = \"VENDOR\"",
                                     "VUQ DAT = 1",
                                     "VUQ RGN = END",
                                     "",
                                     "[JOB]",
                                     "PRT PID = 002",
                                     "PRT TYP = IDX",
                                     "IMG FMT = EXIF2 -J",
                                     "<IMG SRC = \"../DCIM/100SHOTS/DSC00001.JPG\">",
                                     "<IMG SRC = \"../DCIM/100SHOTS/GONE0001.JPG\">",
                                     "<IMG SRC = \"../DCIM/101SHOTS/DSC00003.JPG\">",
                                     "",
                                     "[JOB]",
                                     "PRT PID = 003",
                                     "PRT TYP = STD",
                                     "IMG FMT = EXIF2 -J",
                                     "<IMG SRC = \"../DCIM/101SHOTS/DSC00003.JPG\">",
                                     "PRT QTY = 001",
                                     ""});
    support::WriteFile(card.root + "/MISC/AUTPRINT.MRK", camera);

    CDpofOrder order;
    order.OpenCard(first);
    ASSERT_EQ(order.LoadOrder(), CDpofOrder::Loaded::Order);
    ASSERT_EQ(order.GetJobs().size(), 3u);
    EXPECT_EQ(order.GetTotalCopies(), 3);
    EXPECT_TRUE(order.QuantityAfterSource());
    EXPECT_TRUE(order.GetJobs()[1].nonStandard);
    EXPECT_EQ(order.GetJobs()[0].vendor.size(), 4);
    order.GetJobs()[0].quantity = 5;
    ASSERT_TRUE(order.SaveOrder());
    const QByteArray expected = Lines({"[HDR]", "GEN REV = 01.10", "GEN CRT = \"Camera\" -01.00"}) + user + "\r\n" +
                                Lines({"GEN DTM = 2004:07:15:10:00:00",
                                       "",
                                       "[JOB]",
                                       "PRT PID = 001",
                                       "PRT TYP = STD",
                                       "IMG FMT = EXIF2 -J",
                                       "<IMG SRC = \"../DCIM/100SHOTS/DSC00001.JPG\">",
                                       "PRT QTY = 005",
                                       "CFG DSC = \"DATE\"",
                                       "CFG DSC = \"100\"",
                                       "VUQ RGN = BGN",
                                       "VUQ VNM = \"VENDOR\"",
                                       "VUQ DAT = 1",
                                       "VUQ RGN = END",
                                       "",
                                       "[JOB]",
                                       "PRT PID = 002",
                                       "PRT TYP = STD",
                                       "IMG FMT = EXIF2 -J",
                                       "<IMG SRC = \"../DCIM/101SHOTS/DSC00003.JPG\">",
                                       "PRT QTY = 001",
                                       "",
                                       "[JOB]",
                                       "PRT PID = 003",
                                       "PRT TYP = IDX",
                                       "IMG FMT = EXIF2 -J",
                                       "<IMG SRC = \"../DCIM/100SHOTS/DSC00001.JPG\">",
                                       "<IMG SRC = \"../DCIM/101SHOTS/DSC00003.JPG\">",
                                       ""});
    EXPECT_EQ(card.order(), expected);
    EXPECT_EQ(support::ReadFile(card.root + "/MISC/AUTPRINT.bak"), camera);

    // A deleted picture loses its job when the browser ends; the others stay as they are.
    ASSERT_TRUE(QFile::remove(card.root + "/DCIM/101SHOTS/DSC00003.JPG"));
    PICTAVO_BIND(Tool(), UpdateDPOF)();
    const QByteArray refreshed = card.order();
    EXPECT_FALSE(refreshed.contains("101SHOTS")) << refreshed.toStdString();
    EXPECT_TRUE(refreshed.contains("PRT QTY = 005"));
    EXPECT_TRUE(refreshed.contains(user));
    EXPECT_TRUE(refreshed.contains("PRT TYP = IDX"));
}

TEST(DpofOrder, AFailedSaveKeepsTheOrderAndAnUnreadableOneIsNotReplaced)
{
    Card card;
    const QString shot = card.picture("SHOT0001.JPG");
    const QByteArray old =
        kFreshHeader + Lines({"[JOB]", "PRT PID = 001", "PRT TYP = STD", "PRT QTY = 001", "IMG FMT = EXIF2 -J",
                              "<IMG SRC = \"../DCIM/100SHOTS/SHOT0001.JPG\">", ""});
    // A line of a megabyte is read as any other.
    support::WriteFile(card.root + "/MISC/AUTPRINT.MRK", old + QByteArray(1 << 20, 'x') + "\n");
    CDpofOrder order;
    order.OpenCard(shot);
    ASSERT_EQ(order.LoadOrder(), CDpofOrder::Loaded::Order);
    EXPECT_EQ(order.GetJobs().size(), 1u);

    // A full card, then one mounted read-only.
    support::SmallVolume misc(card.root + "/MISC", 64 << 10);
    ASSERT_TRUE(misc.mounted()) << misc.error();
    support::WriteFile(card.root + "/MISC/AUTPRINT.MRK", old);
    {
        QFile filler(card.root + "/MISC/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray checksum = QCryptographicHash::hash(card.order(), QCryptographicHash::Sha1);
    order.GetJobs()[0].quantity = 4;
    for (const bool readOnly : {false, true}) {
        if (readOnly) {
            QFile::remove(card.root + "/MISC/filler");
            ASSERT_TRUE(misc.remountReadOnly()) << misc.error();
        }
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(order.SaveOrder()) << readOnly;
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("The file cannot be saved"));
        EXPECT_EQ(QCryptographicHash::hash(card.order(), QCryptographicHash::Sha1), checksum);
    }
    misc.unmount();

    // An order of that name that is no file.
    QFile::remove(card.root + "/MISC/AUTPRINT.MRK");
    support::MakeFolder(card.root + "/MISC/AUTPRINT.MRK");
    CDpofOrder folder;
    folder.OpenCard(shot);
    EXPECT_EQ(folder.LoadOrder(), CDpofOrder::Loaded::Unreadable);
}

TEST(DpofEntries, OnlyCameraFilesOfTheCardAreSet)
{
    Card card;
    struct Case
    {
        QString name;
        int result;
    };
    const Case cases[] = {{"SHOT0001.JPG", kDpofSettable},      {"SHOT0001.jpeg", kNotJpeg},
                          {"SHOT001.JPG", kNotEightCharacters}, {"SHOT0000.JPG", kNotCameraName},
                          {"SHOTABCD.JPG", kNotCameraName},     {"SH-T0001.JPG", kNotCameraName},
                          {"SHOT 001.JPG", kPathNotSettable}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckDpofFile(card.root, card.picture(c.name)), c.result) << c.name.toStdString();
    const QString deep = card.root + "/DCIM/100SHOTS/" + QString(40, u'A') + "/SHOT0001.JPG";
    EXPECT_EQ(CheckDpofFile(card.root, deep), kPathNotSettable);

    // Two pictures of one number in one folder: the second is refused; a standard job gives its copies.
    const QList<CGFILEINFO> files = {{card.picture("SHOT0007.JPG"), 1},
                                     {card.picture("PICT0007.JPG"), 1},
                                     {card.picture("SHOT0001.JPG"), 1},
                                     {card.picture("SHOT0000.JPG"), 1}};
    CDpofOrder order;
    order.OpenCard(files[0].path);
    CDpofJob job = CDpofJob::ForPicture(card.root + "/DCIM/100SHOTS/shot0001.jpg");
    job.quantity = 3;
    order.GetJobs().push_back(job);
    order.SetTotalCopies(3);
    support::DialogScript script;
    script.answer().answer();
    ASSERT_TRUE(BuildEntries(order, files, kTargetSelected));
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(script.messages()[0].contains("SHOT0000.JPG"));
    EXPECT_TRUE(script.messages()[1].contains("PICT0007.JPG"));
    ASSERT_EQ(StandardEntryCount(order), 2);
    EXPECT_EQ(GetEntryQuantity(order, 0), 3);
    EXPECT_EQ(GetEntryQuantity(order, 1), 0);
    SetEntryQuantity(order, 1, 2);
    SetEntryQuantity(order, 0, 0);
    EXPECT_EQ(order.GetTotalCopies(), 2);
    MergeEntries(order);
    ASSERT_EQ(order.GetJobs().size(), 1u);
    EXPECT_TRUE(order.GetJobs()[0].imagePath.endsWith("SHOT0007.JPG"));
}

} // namespace

namespace {

/// A thumbnail view that holds given files, all selected.
class FakeView : public ICGBrowser
{
public:
    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t) override
    {
        *list = files;
        return S_OK;
    }
    HRESULT QuerySelectCount(QUERYSELECT_TYPE, uint32_t* count) override
    {
        *count = uint32_t(files.size());
        return S_OK;
    }
    HRESULT GetFocusCount(uint32_t* count) override
    {
        *count = 0;
        return S_FALSE;
    }

    QList<CGFILEINFO> files;
};

template <class Widget>
Widget* Child(QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

TEST(Printmark, TheDialogSetsTheCopiesAndWritesTheCard)
{
    Card card;
    FakeView view;
    for (const char* name : {"shot0001.jpg", "SHOT0002.JPG"})
        view.files.append({card.picture(QLatin1String(name)), CGFILEINFO::kSelected});
    const auto dialog = PICTAVO_BIND(Tool(), PrintmarkDlg);
    ASSERT_TRUE(dialog);
    {
        support::DialogScript script;
        script.then([](QWidget& target) {
            EXPECT_FALSE(support::FindButton(target, "Expanded images"));
            support::FindButton(target, "OK")->click();
        });
        script.then([](QWidget& order) {
            EXPECT_EQ(Child<QComboBox>(order, "files")->count(), 2);
            EXPECT_EQ(Child<QComboBox>(order, "files")->currentText(), "shot0001.jpg");
            EXPECT_TRUE(Child<QRadioButton>(order, "noPrint")->isChecked());
            Child<QRadioButton>(order, "print")->click();
            EXPECT_EQ(Child<QSpinBox>(order, "copies")->value(), 1);
            Child<QSpinBox>(order, "copies")->setValue(3);
            EXPECT_EQ(Child<QLabel>(order, "total")->text(), "3");
            support::FindButton(order, "OK")->click();
        });
        EXPECT_EQ(dialog(&view), kPrintmarkSaved);
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(card.order(),
              kFreshHeader + Lines({"[JOB]", "PRT PID = 001", "PRT TYP = STD", "PRT QTY = 003", "IMG FMT = EXIF2 -J",
                                    "<IMG SRC = \"../DCIM/100SHOTS/SHOT0001.JPG\">", ""}));

    // Reopened, it shows the three copies; "Do not print" and "Print" bring them back, "Apply All" sets all.
    {
        support::DialogScript again;
        again.then([](QWidget& target) { support::FindButton(target, "OK")->click(); });
        again.then([](QWidget& order) {
            EXPECT_EQ(Child<QSpinBox>(order, "copies")->value(), 3);
            EXPECT_TRUE(Child<QRadioButton>(order, "print")->isChecked());
            Child<QRadioButton>(order, "noPrint")->click();
            EXPECT_EQ(Child<QLabel>(order, "total")->text(), "0");
            Child<QRadioButton>(order, "print")->click();
            EXPECT_EQ(Child<QSpinBox>(order, "copies")->value(), 3);
            Child<QSpinBox>(order, "copies")->setValue(2);
            Child<QPushButton>(order, "applyAll")->click();
            EXPECT_EQ(Child<QLabel>(order, "total")->text(), "4");
            support::FindButton(order, "Cancel")->click();
        });
        EXPECT_EQ(dialog(&view), kPrintmarkCancelled);
        EXPECT_TRUE(again.isDone());
    }

    // A folder of the hard disk has no order.
    view.files = {{support::WriteFile("disk/DCIM/100SHOTS/SHOT0001.JPG", ExifJpeg("0220")), 1}};
    support::DialogScript disk;
    disk.then([](QWidget& target) { support::FindButton(target, "OK")->click(); });
    disk.answer();
    EXPECT_EQ(dialog(&view), kPrintmarkCancelled);
    ASSERT_EQ(disk.messages().size(), 1);
    EXPECT_TRUE(disk.messages()[0].startsWith("DPOF cannot be set"));
}

TEST(Printmark, ThePreviewShowsEveryOrientationUpright)
{
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations("eight", scene)) {
        SCOPED_TRACE(file.orientation);
        Card card;
        FakeView view;
        view.files.append(
            {card.picture(QStringLiteral("SHOT000%1.JPG").arg(file.orientation), support::ReadFile(file.path)),
             CGFILEINFO::kSelected});
        CMWriteProfileInt("Cubeview", "Mode", 5);
        CPrintOrderDlg dialog(&view);
        support::DialogScript script;
        script.then([](QWidget& target) { qobject_cast<QDialog*>(&target)->accept(); });
        ASSERT_TRUE(dialog.Prepare());
        EXPECT_TRUE(script.isDone());
        EXPECT_LT(support::MeanDifference(dialog.GetPreview(), scene), 10);
    }
}

TEST(Printmark, TheDialogsShowTheirTextsWholeInEveryLanguage)
{
    Card card;
    FakeView view;
    view.files.append({card.picture("SHOT0001.JPG", support::ReadFile(support::SavePicture(
                                                        "p.jpg", support::PhotoLikePicture({640, 480})))),
                       CGFILEINFO::kSelected});
    CMWriteProfileInt("Cubeview", "Mode", 5);
    const char* names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::Japanese,
                                              platform::Language::German, platform::Language::French}) {
        platform::SetLanguage(language);
        const QString suffix = QLatin1String(names[int(language)]);
        CPrintOrderDlg dialog(&view);
        support::DialogScript script;
        script.then([&](QWidget& target) {
            EXPECT_EQ(support::ClippedTexts(target), QStringList()) << names[int(language)];
            EXPECT_EQ(target.findChildren<QRadioButton*>().size(), 4);
            support::KeepScreenshot(target, "printmark-target-" + suffix);
            qobject_cast<QDialog*>(&target)->accept();
        });
        ASSERT_TRUE(dialog.Prepare());
        EXPECT_TRUE(script.isDone());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(dialog.GetPreview().isNull());
        EXPECT_EQ(dialog.GetPreview().size(), QSize(160, 120));
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << names[int(language)];
        support::KeepScreenshot(dialog, "printmark-order-" + suffix);

        CDpofProgressDlg progress(&dialog);
        progress.SetRange(4);
        progress.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
        progress.SetPos(2);
        EXPECT_EQ(support::ClippedTexts(progress), QStringList()) << names[int(language)];
        support::KeepScreenshot(progress, "printmark-progress-" + suffix);
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace

namespace {

TEST(Printmark, PicturesOfTwoFoldersAndOrdersThatCannotBeWritten)
{
    Card card;
    support::MakeFolder(card.root + "/DCIM/101SHOTS");
    FakeView view;
    view.files = {{support::WriteFile(card.root + "/DCIM/101SHOTS/SHOT0001.JPG", ExifJpeg("0220")), 1},
                  {card.picture("SHOT0002.JPG"), 1}};
    const auto dialog = PICTAVO_BIND(Tool(), PrintmarkDlg);
    const QByteArray misc = QFile::encodeName(card.root + "/MISC");
    ASSERT_EQ(mkdir(misc.constData(), 0555), 0);
    {
        // The names stand in the order of the pictures, so that the copies go to the one shown.
        support::DialogScript script;
        script.then([](QWidget& target) { support::FindButton(target, "OK")->click(); });
        script.then([&](QWidget& order) {
            auto* files = Child<QComboBox>(order, "files");
            ASSERT_EQ(files->count(), 2);
            EXPECT_EQ(files->itemText(0), "SHOT0002.JPG");
            files->setCurrentIndex(1);
            Child<QRadioButton>(order, "print")->click();
            Child<QSpinBox>(order, "copies")->setValue(2);
            // OK runs from the dialog's own events, so that the script can answer the message that it shows.
            QTimer::singleShot(0, &order, [&order] {
                support::FindButton(order, "OK")->click();
                // The card refused the order: the dialog stays, with what was set.
                EXPECT_TRUE(order.isVisible());
                EXPECT_EQ(Child<QSpinBox>(order, "copies")->value(), 2);
            });
        });
        QString refusal;
        script.then([&](QWidget& box) {
            refusal = qobject_cast<QMessageBox*>(&box)->text();
            EXPECT_EQ(chmod(misc.constData(), 0755), 0);
            qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
        });
        script.then([](QWidget& order) { support::FindButton(order, "OK")->click(); });
        script.ignore([](QWidget& dialog) { return dialog.inherits("CDpofProgressDlg"); });
        EXPECT_EQ(dialog(&view), kPrintmarkSaved);
        EXPECT_TRUE(script.isDone());
        EXPECT_TRUE(refusal.startsWith("The file cannot be saved")) << refusal.toStdString();
    }
    const QByteArray written = card.order();
    EXPECT_TRUE(
        written.contains("<IMG SRC = \"../DCIM/101SHOTS/SHOT0001.JPG\">\r\nPRT QTY = 002") ||
        written.contains("PRT QTY = 002\r\nIMG FMT = EXIF2 -J\r\n<IMG SRC = \"../DCIM/101SHOTS/SHOT0001.JPG\">"))
        << written.toStdString();
    EXPECT_FALSE(written.contains("100SHOTS"));

    // An order of that name that is no file is said at once and stays.
    ASSERT_TRUE(QFile::remove(card.root + "/MISC/AUTPRINT.MRK"));
    ASSERT_EQ(mkfifo(QFile::encodeName(card.root + "/MISC/AUTPRINT.MRK").constData(), 0600), 0);
    support::DialogScript script;
    script.then([](QWidget& target) { support::FindButton(target, "OK")->click(); });
    script.answer();
    EXPECT_EQ(dialog(&view), kPrintmarkCancelled);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("Access rejected."));
    EXPECT_FALSE(QFileInfo(card.root + "/MISC/AUTPRINT.MRK").isFile());
}

} // namespace

} // namespace printmark
