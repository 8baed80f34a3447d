#include "show_settings.h"

#include <cmlib/profile.h>

namespace slidora {
namespace {

QString Section()
{
    return QLatin1String(kSlidoraInfoSection);
}

struct Number
{
    const char* name;
    int ShowSettings::*member;
    int fallback;
};

constexpr Number kNumbers[] = {
    {"SlidoraSize", &ShowSettings::size, 2},         {"SlidoraTime", &ShowSettings::time, 1},
    {"SlidoraClick", &ShowSettings::click, 0},       {"SlidoraPlayTime", &ShowSettings::playTime, 5},
    {"SlidoraAllApply", &ShowSettings::allApply, 0}, {"SlidoraBackGround", &ShowSettings::background, 0},
    {"SlidoraRepeate", &ShowSettings::repeat, 0},
};

} // namespace

ShowSettings ShowSettings::Load()
{
    ShowSettings settings;
    for (const Number& number : kNumbers)
        settings.*number.member = int(CMGetProfileInt(Section(), QLatin1String(number.name), number.fallback));
    settings.sound = CMGetProfileString(Section(), QStringLiteral("SlidoraSound"));
    return settings;
}

void ShowSettings::save() const
{
    for (const Number& number : kNumbers)
        CMWriteProfileInt(Section(), QLatin1String(number.name), this->*number.member);
    CMWriteProfileString(Section(), QStringLiteral("SlidoraSound"), sound);
}

ShowSettings ShowSettings::CardDefaults()
{
    ShowSettings card;
    card.time = 1;
    card.allApply = 0;
    card.repeat = 0;
    card.click = 0;
    card.background = int(Background::Black);
    card.size = int(PictureSize::Actual);
    card.sound.clear();
    return card;
}

int SaveDialogType()
{
    const int type = int(CMGetProfileInt(QLatin1String(kSlidoraVersionSection), QStringLiteral("SaveDlgType"), 1));
    return type >= 0 && type <= 2 ? type : 0;
}

bool ReadModeDeletesAutoPlay(int file)
{
    return CMGetProfileInt(QLatin1String(kSlidoraVersionSection),
                           file == 0 ? QStringLiteral("ReadModeDeleteAutoPlay0")
                                     : QStringLiteral("ReadModeDeleteAutoPlay1"),
                           0) == 1;
}

int DpofFileNameType()
{
    return int(CMGetProfileInt(QLatin1String(kSlidoraVersionSection), QStringLiteral("SaveDpofFileNameType"), 1));
}

} // namespace slidora
