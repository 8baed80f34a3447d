// Loads the embedded picture of a file, as a second program of the suite would, and prints the result, its size and
// the colour of its middle pixel as "result width height colour".

#include <cmlib/dib.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (application.arguments().size() < 2)
        return 2;
    CCMDIB picture;
    const HRESULT hr = picture.Load(application.arguments().at(1), kLoadEmbedded);
    std::printf("%08x %d %d %06x\n", uint32_t(hr), picture.GetWidth(), picture.GetHeight(),
                picture.GetPixel(picture.GetWidth() / 2, picture.GetHeight() / 2));
    return 0;
}
