' Tolvane 登録スクリプトのひな形
' スクリーンメニューの行に登録すると、その行のクリックで実行されます。
' AutoCADへのコマンド送信は下の例のように acPostCommand で行います。
Option Explicit

Dim Acad
Set Acad = CreateObject("Halyard.Body")

' 例: 線分コマンドを開始する
' If Not Acad.acPostCommand("^C^C_LINE ") Then WScript.Quit

Set Acad = Nothing
