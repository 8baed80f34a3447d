// Reads settings when asked, so that a test sees what another running program sees.
// Each line on standard input is "section<TAB>entry"; the answer is "number<TAB>text length<TAB>text".

#include <cmlib/profile.h>

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList parts = QString::fromStdString(line).split(u'\t');
        if (parts.size() != 2)
            continue;
        const QString text = CMGetProfileString(parts[0], parts[1], QStringLiteral("-"));
        std::cout << CMGetProfileInt(parts[0], parts[1], -1) << '\t' << text.size() << '\t'
                  << text.left(20).toStdString() << std::endl;
    }
    return 0;
}
