// A template of the homepage creator, and the cutting of its text into markup and tokens.

#include <webalbum/template_file.h>

#include "page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pagorna::TemplateFile file;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (FAILED(pagorna::TemplateFile::Parse(bytes, file)))
        return 0;
    (void)file.header.Name();
    (void)file.header.BackgroundExtension();
    for (const char* marker : {"0DHTML0D", "0DSUBHTML0D", "0DMENU0D", "0DTITLE0D", "0DPREVIEWMAIN0D", "0DSUBPREVIEW0D",
                               "0DMENUPREVIEW0D", "0DTITLEPREVIEW0D"}) {
        if (const std::optional<QString> section = pagorna::CutSection(file.text, QLatin1String(marker)))
            (void)pagorna::Render(pagorna::ParsePieces(*section));
    }
    pagorna::Pieces pieces = pagorna::ParsePieces(file.text);
    pagorna::ReplaceAll(pieces, pagorna::Token::TTLH, QStringLiteral("<b>&amp;</b>"));
    (void)pagorna::Render(pieces);
    return 0;
}
