; The Windows installer of Huebreaker, made by scripts/windows:
;   makensis -DVERSION=x.y.z -DSTAGE=folder -DFILES=files.nsh -DUNFILES=unfiles.nsh
;            -DICON=huebreaker.ico -DOUTFILE=huebreaker-x.y.z-setup.exe huebreaker.nsi
; STAGE holds the program as it is installed, its icon huebreaker.ico among
; it; FILES and UNFILES list its files (File and Delete lines), so that
; uninstalling removes exactly what was installed.
;
; It needs no administrator rights: it installs for the current user, into
; the user's programs folder, with the Start menu entry and the entry in
; the installed programs' list under the user's own keys. Run elevated, it
; installs for all users into the programs folder. /CurrentUser or
; /AllUsers on the command line choose. /S installs silently.
;
; The uninstaller leaves the player's settings (the registry key
; HKCU\Software\Huebreaker) and the game history (in the application data
; folder) unless asked: its page has a choice for them, and in silent mode
; /RemoveUserData asks for it.

; A 64-bit installer for a 64-bit program; Wine without its 32-bit part runs it too.
Target amd64-unicode
!ifndef VERSION | STAGE | FILES | UNFILES | ICON | OUTFILE
    !error "VERSION, STAGE, FILES, UNFILES, ICON and OUTFILE must be defined"
!endif

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh
!include x64.nsh

!define PRODUCT "Huebreaker"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Huebreaker"
!define SETTINGS_KEY "Software\Huebreaker"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\huebreaker.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Huebreaker"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var AllUsers

; Whether to install (or uninstall) for all users: as the command line says,
; else when the process runs with administrator rights.
!macro ChooseScope
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${Else}
        ClearErrors
        ${GetOptions} $R0 "/AllUsers" $R1
        ${IfNot} ${Errors}
            StrCpy $AllUsers 1
        ${Else}
            UserInfo::GetAccountType
            Pop $R1
            ${If} $R1 == "Admin"
                StrCpy $AllUsers 1
            ${Else}
                StrCpy $AllUsers 0
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
!macroend

Function .onInit
    SetRegView 64
    !insertmacro ChooseScope
    ; /D= on the command line has set the folder already.
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; the user's programs
            ${If} $INSTDIR == ""
                StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
            ${EndIf}
            StrCpy $INSTDIR "$INSTDIR\${PRODUCT}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Huebreaker"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\huebreaker.exe" "" "$INSTDIR\huebreaker.ico" 0

    ${If} $AllUsers == 1
        StrCpy $R2 "/AllUsers"
    ${Else}
        StrCpy $R2 "/CurrentUser"
    ${EndIf}
    ; SHCTX is HKLM for all users, HKCU for the current user.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\huebreaker.ico"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" $R2'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" $R2 /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $R3 $R4 $R5
    IntFmt $R3 "0x%08X" $R3
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$R3"
SectionEnd

Section "-un.Huebreaker"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; The player's own data, of the user who uninstalls.
Section /o "un.Your settings and game history" UserData
    SetShellVarContext current
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    RMDir /r "$APPDATA\${PRODUCT}"
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${EndIf}
SectionEnd

Function un.onInit
    SetRegView 64
    !insertmacro ChooseScope
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/RemoveUserData" $R1
    ${IfNot} ${Errors}
        SectionSetFlags ${UserData} ${SF_SELECTED}
    ${EndIf}
FunctionEnd
