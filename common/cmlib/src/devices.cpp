#include <cmlib/devices.h>

#include <QDir>
#include <QFile>

namespace {

constexpr char kPciDevices[] = "/sys/bus/pci/devices";
constexpr char kFirewireDevices[] = "/sys/bus/firewire/devices";
constexpr uint32_t kDisplayClass = 0x03;
/// The unit directory of an AV/C device, which DV camcorders and decks are.
constexpr uint32_t kAvcSpecifier = 0x00A02D;
constexpr uint32_t kAvcVersion = 0x010001;

uint32_t ReadNumber(const QString& path, bool* found = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (found)
        *found = opened;
    return opened ? file.readAll().trimmed().toUInt(nullptr, 0) : 0;
}

struct PciDevice
{
    QString identifier; ///< "PCI\VEN_xxxx&DEV_xxxx"
    uint32_t deviceClass = 0;
    bool bootDisplay = false;
};

QList<PciDevice> PciDevices()
{
    QList<PciDevice> devices;
    const QDir folder(QString::fromLatin1(kPciDevices));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = folder.filePath(name) + u'/';
        PciDevice device;
        const auto hex = [](uint32_t number) { return QString::number(number, 16).rightJustified(4, u'0').toUpper(); };
        device.identifier = QStringLiteral("PCI\\VEN_") + hex(ReadNumber(base + QStringLiteral("vendor"))) +
                            QStringLiteral("&DEV_") + hex(ReadNumber(base + QStringLiteral("device")));
        device.deviceClass = ReadNumber(base + QStringLiteral("class")) >> 16;
        device.bootDisplay = ReadNumber(base + QStringLiteral("boot_vga")) == 1;
        devices.append(device);
    }
    return devices;
}

/// The identifier of the adapter that shows the console: the one marked so, else the first display adapter.
QString PrimaryDisplayAdapter()
{
    QString first;
    for (const PciDevice& device : PciDevices()) {
        if (device.deviceClass != kDisplayClass)
            continue;
        if (device.bootDisplay)
            return device.identifier;
        if (first.isEmpty())
            first = device.identifier;
    }
    return first;
}

bool IsPrimaryAdapter(std::initializer_list<const char*> identifiers)
{
    const QString adapter = PrimaryDisplayAdapter();
    return !adapter.isEmpty() && std::any_of(identifiers.begin(), identifiers.end(), [&](const char* identifier) {
        return adapter.startsWith(QLatin1String(identifier));
    });
}

} // namespace

HRESULT CMTLIsDeviceExist(const QString& hardwareId)
{
    const QString adapter = PrimaryDisplayAdapter();
    return !hardwareId.isEmpty() && adapter.startsWith(hardwareId) ? S_OK : E_FAIL;
}

bool CMTLIsSMILynxExist()
{
    static const bool found = IsPrimaryAdapter({"PCI\\VEN_126F&DEV_0710"});
    return found;
}

bool CMTLIsMatroxG550Exist()
{
    static const bool found = IsPrimaryAdapter({"PCI\\VEN_102B&DEV_2527"});
    return found;
}

bool CMTLIsIntel810Exist()
{
    static const bool found =
        IsPrimaryAdapter({"PCI\\VEN_8086&DEV_7122", "PCI\\VEN_8086&DEV_7125", "PCI\\VEN_8086&DEV_1132"});
    return found;
}

bool CMTLIsNEC1394Exist()
{
    const QList<PciDevice> devices = PciDevices();
    return std::any_of(devices.begin(), devices.end(), [](const PciDevice& device) {
        return device.identifier.startsWith(QLatin1String("PCI\\VEN_1033&DEV_0063"));
    });
}

int32_t CMTLGetMSDVCount()
{
    int32_t count = 0;
    const QDir folder(QString::fromLatin1(kFirewireDevices));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = folder.filePath(name) + u'/';
        bool hasSpecifier = false;
        const uint32_t specifier = ReadNumber(base + QStringLiteral("specifier_id"), &hasSpecifier);
        if (hasSpecifier && specifier == kAvcSpecifier && ReadNumber(base + QStringLiteral("version")) == kAvcVersion)
            ++count;
    }
    return count;
}

bool CMTLIsNECCardbus1394Exist()
{
    return false;
}

QString CMTLGetHardwareKey(uint32_t)
{
    return {};
}

QString CMTLGetDeviceString(uint32_t, const QString&)
{
    return {};
}

int32_t CMTLGetDeviceData(uint32_t, const QString&)
{
    return E_FAIL;
}
