# End-to-end scenarios: name, locale of the Wine process, gtest filter.
list(APPEND QUON_E2E_SCENARIOS
    FreshEnglish en_US.UTF-8 Install.FreshEnglish
    Russian ru_RU.UTF-8 Install.Russian
    RunningProduct en_US.UTF-8 Install.RunningProductIsAskedToQuit
    PathRules en_US.UTF-8 Install.PathRulesAndAnotherFolder
    Cancel en_US.UTF-8 Install.CancelKeepsOnlyThePreparation
    CancelInAnExistingFolder en_US.UTF-8 Install.ACancelledRunKeepsAFolderThatWasThere
    ProfileWithLanguageChoice en_US.UTF-8 Install.AProfileWithALanguageChoiceIsNotSeededAgain
    SameFolderOtherCase en_US.UTF-8 Install.SameFolderInOtherCaseKeepsModules
    SameFolderShortName en_US.UTF-8 Install.SameFolderByItsShortNameKeepsModules
    RegistrationFailedRun en_US.UTF-8 Registration.AFailedRunLeavesTheEarlierInstallationAsItWas
    RegistrationFilesInTheWay en_US.UTF-8 Registration.AFirstRunWithFilesInTheWayNamesNoMissingFile
    RegistrationPartialFirst en_US.UTF-8 Registration.APartialFirstInstallationCanBeRemoved
    RegistrationLanguageChange en_US.UTF-8 Registration.ALanguageChangeLeavesOneMenuFolder
    RegistrationEntryDetails en_US.UTF-8 Registration.TheEntryShowsVersionIconAndSizeAndNoChangeOrRepair
    RegistrationFailedLink en_US.UTF-8 Registration.ALinkThatCannotBeMadeKeepsTheEntryOfACompleteInstallation
    Server en_US.UTF-8 Install.ServerEditionGetsTheServiceProgram
    SecondRun en_US.UTF-8 Install.SecondRunOverAnExistingInstallation
    NoAdmin en_US.UTF-8 Install.NoAdministratorRightsNoWizard
    KeyboardOnly en_US.UTF-8 Keyboard.InstallsWithKeysAloneThroughBothFolderWarnings
    FirstFolderDialog en_US.UTF-8 FolderDialog.FirstOpeningSelectsTheProposedFolder
    FolderDialogOverTheWizard en_US.UTF-8 FolderDialog.OpensCentredOverTheWizard
)
# Languages: the system's code page (LANG) and the user's locale (LC_MESSAGES after a "+").
list(APPEND QUON_E2E_SCENARIOS
    LanguageSpanishOn1252 es_ES.UTF-8 Locales/Languages.*/SpanishOn1252
    LanguageRussianUserOn1252 en_US.UTF-8+ru_RU.UTF-8 Locales/Languages.*/RussianUserOn1252
    LanguageRussianKazakhOn65001 kk_KZ.UTF-8 Locales/Languages.*/RussianKazakhOn65001
    LanguageJapaneseUserOn1252 en_US.UTF-8+ja_JP.UTF-8 Locales/Languages.*/JapaneseUserOn1252
    LanguageJapaneseOn932 ja_JP.UTF-8 Locales/Languages.*/JapaneseOn932
    LanguagePolishUserOn1252 en_US.UTF-8+pl_PL.UTF-8 Locales/Languages.*/PolishUserOn1252
    LanguageCyrillicFolderOn1252 en_US.UTF-8 Locales/Languages.*/CyrillicFolderOn1252
)
# The Windows versions that Wine emulates, each a whole installation in a prefix of its own.
foreach(version winxp win2003 vista win2008 win7 win2008r2 win8 win81 win10)
    list(APPEND QUON_E2E_SCENARIOS Windows-${version} en_US.UTF-8 Windows/VersionMatrix.*/${version})
endforeach()
# An installation where standard users may write, prepared by one of them for the next run.
list(APPEND QUON_E2E_SCENARIOS
    UntrustedPlaces en_US.UTF-8 Untrusted.PlantedModuleLinkAndDotDotPathChangeNothingOutside
)
list(APPEND QUON_E2E_SCENARIOS
    UntrustedFolderLink en_US.UTF-8 Untrusted/RefusedProposedFolderTest.*/FolderIsALink
    UntrustedLinkAbove en_US.UTF-8 Untrusted/RefusedProposedFolderTest.*/LinkAboveTheFolder
)
# Folders typed with spaces or dots at the end, device names, names no folder may have, a link.
list(APPEND QUON_E2E_SCENARIOS
    TypedFolderTrailingSpaces en_US.UTF-8 Typed/TypedFolders.InstallIntoTheFolderWindowsReaches/TrailingSpaces
    TypedFolderTrailingDots en_US.UTF-8 Typed/TypedFolders.InstallIntoTheFolderWindowsReaches/TrailingDots
    TypedFoldersRefused en_US.UTF-8 TypedFolders.RefusedFoldersLeaveNothingAndGiveTheFieldBack
)
# A damaged copy of the setup: one carried file changed in one byte, a sound bank or a module of the
# preparation, on a clean system and over an earlier installation.
foreach(case SoundBank Module SoundBankOverAnEarlierInstallation ModuleOverAnEarlierInstallation)
    list(APPEND QUON_E2E_SCENARIOS DamagedSetup${case} en_US.UTF-8 Damaged/DamagedSetup.*/${case})
endforeach()
list(APPEND QUON_E2E_SCENARIOS
    UntrustedHugeModule en_US.UTF-8 Untrusted.AHugeFileAmongTheModulesIsNamedAndTheWizardOpens
)
# A second setup started while one runs.
list(APPEND QUON_E2E_SCENARIOS
    OneSetupEnglish en_US.UTF-8 OneSetup/OneSetupAtATime.*/English
    OneSetupRussian ru_RU.UTF-8 OneSetup/OneSetupAtATime.*/Russian
)
