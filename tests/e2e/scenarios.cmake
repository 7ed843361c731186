# End-to-end scenarios: name, locale of the Wine process, gtest filter.
list(APPEND QUON_E2E_SCENARIOS
    FreshEnglish en_US.UTF-8 Install.FreshEnglish
    Russian ru_RU.UTF-8 Install.Russian
    RunningProduct en_US.UTF-8 Install.RunningProductIsAskedToQuit
    PathRules en_US.UTF-8 Install.PathRulesAndAnotherFolder
    Cancel en_US.UTF-8 Install.CancelKeepsOnlyThePreparation
    SameFolderOtherCase en_US.UTF-8 Install.SameFolderInOtherCaseKeepsModules
    Server en_US.UTF-8 Install.ServerEditionGetsTheServiceProgram
    SecondRun en_US.UTF-8 Install.SecondRunOverAnExistingInstallation
    NoAdmin en_US.UTF-8 Install.NoAdministratorRightsNoWizard
)
