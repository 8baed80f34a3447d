<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>uplinkra::UploadWindow</name>
    <message>
        <source>Sending %1...</source>
        <translation>%1 を送信中...</translation>
    </message>
    <message>
        <source>The folder on the server already holds a home page. Replace it? Its counts and comments start anew.</source>
        <translation>サーバーのフォルダーには既にホームページがあります。置き換えますか? カウントとコメントは最初からになります。</translation>
    </message>
    <message>
        <source>Passive mode (PASV)</source>
        <translation>パッシブモード (PASV)</translation>
    </message>
    <message>
        <source>Upload to Web Server</source>
        <translation>Web サーバーへのアップロード</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>新しいアカウント</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント:</translation>
    </message>
    <message>
        <source>FTP server:</source>
        <translation>FTP サーバー:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Album folder:</source>
        <translation>アルバムのフォルダー:</translation>
    </message>
    <message>
        <source>Album address (URL):</source>
        <translation>アルバムのアドレス (URL):</translation>
    </message>
    <message>
        <source>Script folder:</source>
        <translation>スクリプトのフォルダー:</translation>
    </message>
    <message>
        <source>Script address (URL):</source>
        <translation>スクリプトのアドレス (URL):</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter the FTP server.</source>
        <translation>FTP サーバーを入力してください。</translation>
    </message>
    <message>
        <source>Enter the user name.</source>
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Enter the album folder on the server.</source>
        <translation>サーバー上のアルバムのフォルダーを入力してください。</translation>
    </message>
    <message>
        <source>Enter the address of the album folder.</source>
        <translation>アルバムのフォルダーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Enter the script folder on the server.</source>
        <translation>サーバー上のスクリプトのフォルダーを入力してください。</translation>
    </message>
    <message>
        <source>Enter the address of the script folder.</source>
        <translation>スクリプトのフォルダーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The account could not be saved.</source>
        <translation>アカウントを保存できませんでした。</translation>
    </message>
    <message>
        <source>No keyring is available: the password is not kept and will be asked again.</source>
        <translation>キーリングを利用できません。パスワードは保存されず、次回も入力が必要です。</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>アップロードを中止しました。</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>サーバーがユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>Could not connect to the server, or the connection broke off.
%1</source>
        <translation>サーバーに接続できないか、接続が切れました。
%1</translation>
    </message>
    <message>
        <source>Could not read a file of the home page.
%1</source>
        <translation>ホームページのファイルを読み込めませんでした。
%1</translation>
    </message>
    <message>
        <source>The server did not accept a file. It may be full, or the folder may not be writable.
%1</source>
        <translation>サーバーがファイルを受け付けませんでした。容量が不足しているか、フォルダーに書き込めない可能性があります。
%1</translation>
    </message>
    <message>
        <source>This name cannot be sent to the server:
%1</source>
        <translation>この名前はサーバーに送信できません:
%1</translation>
    </message>
    <message>
        <source>The home page was not uploaded completely.</source>
        <translation>ホームページは完全にはアップロードされませんでした。</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>中止しています...</translation>
    </message>
    <message>
        <source>The certificate of the server has changed since you trusted it, and it cannot be verified: %1</source>
        <translation>サーバーの証明書が、信頼したときから変わっていて、検証できません: %1</translation>
    </message>
    <message>
        <source>The certificate of the server cannot be verified: %1</source>
        <translation>サーバーの証明書を検証できません: %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>発行先: %1</translation>
    </message>
    <message>
        <source>Issuer: %1</source>
        <translation>発行者: %1</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1</source>
        <translation>SHA-256 フィンガープリント:
%1</translation>
    </message>
    <message>
        <source>Someone may be posing as the server. Trust this certificate for this account only if its fingerprint is the one that your provider gives.</source>
        <translation>第三者がサーバーになりすましているおそれがあります。フィンガープリントがプロバイダーの示すものと同じ場合にだけ、このアカウントでこの証明書を信頼してください。</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>信頼する</translation>
    </message>
    <message>
        <source>The server does not offer encryption: your password and the files would travel unencrypted, and others on the way could read them.

Upload without encryption to this server for this account from now on?</source>
        <translation>このサーバーは暗号化に対応していません。パスワードとファイルは暗号化されずに送られ、途中で他人に読まれるおそれがあります。

このアカウントでは今後、このサーバーに暗号化せずにアップロードしますか?</translation>
    </message>
    <message>
        <source>Upload unencrypted</source>
        <translation>暗号化せずにアップロード</translation>
    </message>
    <message>
        <source>The home page is online at:
%1</source>
        <translation>ホームページを公開しました:
%1</translation>
    </message>
    <message>
        <source>The certificate of the server was not trusted. Nothing was sent.</source>
        <translation>サーバーの証明書は信頼されませんでした。何も送信していません。</translation>
    </message>
    <message>
        <source>The server does not offer encryption, and the upload without it was not allowed. Nothing was sent.</source>
        <translation>このサーバーは暗号化に対応しておらず、暗号化なしのアップロードは許可されませんでした。何も送信していません。</translation>
    </message>
    <message>
        <source>it is signed by the server itself, not by a known authority.</source>
        <translation>既知の認証局ではなく、サーバー自身が署名しています。</translation>
    </message>
    <message>
        <source>its issuer is not known.</source>
        <translation>発行者が不明です。</translation>
    </message>
    <message>
        <source>it has expired.</source>
        <translation>有効期限が切れています。</translation>
    </message>
    <message>
        <source>it is not valid yet.</source>
        <translation>まだ有効になっていません。</translation>
    </message>
    <message>
        <source>it is made out for another server.</source>
        <translation>別のサーバー用に発行されています。</translation>
    </message>
</context>
</TS>
