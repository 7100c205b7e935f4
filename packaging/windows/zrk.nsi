; The Windows installer of the ZRK programs, made by scripts/package-windows
; with Debian's nsis:
;   makensis -DVERSION=1.0 -DSTAGE=<folder of the zip> -DOUTFILE=<setup.exe>
; It installs for the user who runs it, without administrator rights, into
; the user's own programs folder, with Start-menu entries and an
; uninstaller. The programs start in Documents\ZRK, the working folder the
; installer makes when it is missing; the uninstaller leaves that folder
; and the pool in it alone.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "ZRK rating system"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZRK"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\ZRK"
InstallDirRegKey HKCU "Software\ZRK" "InstallDir"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Programs"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\ZRKMain.exe"
  File "${STAGE}\ZRKPrep.exe"
  File "${STAGE}\ZRKUtil.exe"
  File "${STAGE}\ZRKWeb.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\COPYRIGHT.txt"
  SetOutPath "$INSTDIR\docs"
  File /r "${STAGE}\docs\*"
  SetOutPath "$INSTDIR\examples"
  File /r "${STAGE}\examples\*"

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "Software\ZRK" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; The shortcuts start the programs in the working folder.
  CreateDirectory "$DOCUMENTS\ZRK"
  SetOutPath "$DOCUMENTS\ZRK"
  CreateDirectory "$SMPROGRAMS\ZRK"
  CreateShortCut "$SMPROGRAMS\ZRK\ZRKMain - Main Ratings process.lnk" "$INSTDIR\ZRKMain.exe"
  CreateShortCut "$SMPROGRAMS\ZRK\ZRKPrep - Prepare Formatted Transactions.lnk" "$INSTDIR\ZRKPrep.exe"
  CreateShortCut "$SMPROGRAMS\ZRK\ZRKUtil - Chess Ratings Utility.lnk" "$INSTDIR\ZRKUtil.exe"
  CreateShortCut "$SMPROGRAMS\ZRK\ZRKWeb - Web pages.lnk" "$INSTDIR\ZRKWeb.exe"
  CreateShortCut "$SMPROGRAMS\ZRK\Working folder.lnk" "$DOCUMENTS\ZRK"
  CreateShortCut "$SMPROGRAMS\ZRK\README.lnk" "$INSTDIR\README.txt"
  CreateShortCut "$SMPROGRAMS\ZRK\Uninstall ZRK.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\ZRKMain.exe"
  Delete "$INSTDIR\ZRKPrep.exe"
  Delete "$INSTDIR\ZRKUtil.exe"
  Delete "$INSTDIR\ZRKWeb.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\COPYRIGHT.txt"
  RMDir /r "$INSTDIR\docs"
  RMDir /r "$INSTDIR\examples"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  RMDir /r "$SMPROGRAMS\ZRK"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\ZRK"
SectionEnd
