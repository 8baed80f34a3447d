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

int DpofFileNameType()
{
    return int(CMGetProfileInt(QLatin1String(kSlidoraVersionSection), QStringLiteral("SaveDpofFileNameType"), 1));
}

} // namespace slidora
