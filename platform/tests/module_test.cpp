#include "sample_module/sample_module.h"

#include <platform/folders.h>
#include <platform/module.h>
#include <support/home.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace platform;

TEST(Module, EntriesAreBoundByTheDeclarationThatBothSidesShare)
{
    const Module module(support::TestOnlyFile("libsample_module.so"));
    ASSERT_TRUE(module) << module.errorText().toStdString();
    const auto twice = PICTAVO_BIND(module, SampleTwice);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice(21), 42);
    EXPECT_FALSE(module.entry<void()>("NoSuchEntry"));
    // Its symbols stay its own.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "SampleTwice"), nullptr);
}

TEST(Module, OnlyTheProgramFolderIsSearched)
{
    EXPECT_TRUE(Module::Library("Platform"));

    const Module system("libm.so.6"); // the loader would find it on its own path
    EXPECT_FALSE(system);
    EXPECT_FALSE(system.errorText().isEmpty());

    const Module missing(support::TestPath("missing.kxf"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.errorText().contains("missing.kxf"));
}

TEST(Module, ALibraryRemovedAfterItWasLoadedIsMissing)
{
    const QString copy = support::TestPath("libcopy_module.so");
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile("libsample_module.so"), copy));
    EXPECT_TRUE(Module(copy));
    ASSERT_TRUE(QFile::remove(copy));
    // The loader still holds the library under that path; the suite must not take it for the file.
    const Module gone(copy);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(gone.errorText().contains("libcopy_module.so"));
}

TEST(Module, PlugInsAreFoundByExtensionInAnyCase)
{
    for (const char* name : {"b.KXF", "a.kxf", "c.kxa", "kxf", "d.kxf.txt"})
        support::WriteFile(QStringLiteral("plugins/") + name, "");
    const QString folder = support::TestPath("plugins");
    EXPECT_EQ(FindModules(folder, "kxf"), QStringList({folder + "/a.kxf", folder + "/b.KXF"}));
    EXPECT_TRUE(FindModules(support::TestPath("none"), "kxf").isEmpty());
}

TEST(Module, TheFileOfAnAddressIsItsLibraryOrTheProgram)
{
    EXPECT_EQ(ModulePathOf(reinterpret_cast<const void*>(&ProgramFolder)), ProgramFolder() + "/libPlatform.so");
    static const int inTheProgram = 0;
    EXPECT_EQ(ModulePathOf(&inTheProgram), QFileInfo("/proc/self/exe").canonicalFilePath());
}
