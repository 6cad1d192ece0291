<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>軟件版本查看</translation>
    </message>
    <message>
        <source>RunTime</source>
        <translation>運行時間查看</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>高版本</translation>
    </message>
    <message>
        <source>Tilemind</source>
        <translation>Tilemind</translation>
    </message>
</context>
<context>
    <name>AdderSetWindows</name>
    <message>
        <source>Address set</source>
        <translation>地址設置</translation>
    </message>
    <message>
        <source>Input seq</source>
        <translation>輸入序號</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Row addr</source>
        <translation>行地址</translation>
    </message>
    <message>
        <source>Column addr</source>
        <translation>列地址</translation>
    </message>
    <message>
        <source>set addr</source>
        <translation>設置地址</translation>
    </message>
    <message>
        <source>lock addr</source>
        <translation>鎖定地址</translation>
    </message>
    <message>
        <source>Get seq</source>
        <translation>獲取序號</translation>
    </message>
    <message>
        <source>Look addr</source>
        <translation>查看地址</translation>
    </message>
    <message>
        <source>unlock addr</source>
        <translation>解鎖地址</translation>
    </message>
</context>
<context>
    <name>AlienAdjustWindows</name>
    <message>
        <source>Special regulation</source>
        <translation>異形調整</translation>
    </message>
    <message>
        <source>Starting adjustment</source>
        <translation>啟動調整</translation>
    </message>
    <message>
        <source>Note:The horizontal direction is regarded as long and the vertical direction as wide ( format: long * wide )</source>
        <translation>注：水平方向為長，垂直方向為寬（格式：長 * 寬）</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>螢幕解析度</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>總長度</translation>
    </message>
    <message>
        <source>Single Length</source>
        <translation>單屏長度</translation>
    </message>
    <message>
        <source>Span Length</source>
        <translation>間隔長度</translation>
    </message>
    <message>
        <source>Horizontal start</source>
        <translation>水平起點</translation>
    </message>
    <message>
        <source>Horizontal size</source>
        <translation>水平尺寸</translation>
    </message>
    <message>
        <source>Vertical start</source>
        <translation>垂直起點</translation>
    </message>
    <message>
        <source>Vertical size</source>
        <translation>垂直尺寸</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>ChangeNameWindows</name>
    <message>
        <source>Rename</source>
        <translation>更改名稱</translation>
    </message>
    <message>
        <source>Enter a modified name</source>
        <translation>輸入更改名稱</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DebugWindows</name>
    <message>
        <source>Debug</source>
        <translation>調試</translation>
    </message>
    <message>
        <source>Send communication instructions (hex)</source>
        <translation>發送通訊指令（十六進制）</translation>
    </message>
    <message>
        <source>for example：C6 11 22 20 02 BB</source>
        <translation>例如：C6 11 22 20 02 BB</translation>
    </message>
    <message>
        <source>Please enter instructions here</source>
        <translation>請在此輸入指令</translation>
    </message>
    <message>
        <source>Feedback message：</source>
        <translation>反饋信息：</translation>
    </message>
    <message>
        <source>Note: The instruction sent successfully returns success, failure returns failed.</source>
        <translation>註：指令發送成功返回success，失敗返回failed。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>發送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DrawAdderSetWindows</name>
    <message>
        <source>Address set</source>
        <translation>地址設置</translation>
    </message>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>創建</translation>
    </message>
    <message>
        <source>Display Setting</source>
        <translation>顯示設置</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>EdgeMeltingWindows</name>
    <message>
        <source>Border effect</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Use fusion effect</source>
        <translation>啟用融合效果</translation>
    </message>
    <message>
        <source>Fusion regulation</source>
        <translation>融合調節</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>FontSetWindows</name>
    <message>
        <source>Subtitle settings</source>
        <translation>字幕設置</translation>
    </message>
    <message>
        <source>Please enter caption text here</source>
        <translation>請在此處輸入字幕文本</translation>
    </message>
    <message>
        <source>Font settings</source>
        <translation>字體</translation>
    </message>
    <message>
        <source>font color</source>
        <translation>字體顏色</translation>
    </message>
    <message>
        <source>Rolling interval</source>
        <translation>滾動時隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景顏色設置</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增字幕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>JoinSettingWindows</name>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用戶名</translation>
    </message>
    <message>
        <source>Please enter user name</source>
        <translation>請輸入用戶名</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>User logo</source>
        <translation>用戶標誌</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打開</translation>
    </message>
</context>
<context>
    <name>LoginWindows</name>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入管理密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登陸</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>註銷</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The password is wrong, please confirm and re-enter!</source>
        <translation>密碼錯誤，請確認並重新輸入！ </translation>
    </message>
    <message>
        <source>The account file cannot be read!</source>
        <translation>無法讀取帳戶檔案！ </translation>
    </message>
</context>
<context>
    <name>MatrixConfigurationWindows</name>
    <message>
        <source>Matrix Setting</source>
        <translation>矩陣配置</translation>
    </message>
    <message>
        <source>Matrix output to splice connection diagram</source>
        <translation>矩陣輸出與拼接單元連接圖</translation>
    </message>
    <message>
        <source>Port match</source>
        <translation>端口一一對應</translation>
    </message>
    <message>
        <source>Manual configuration：starting from 1, 0 is empty, manual configuration must be digital</source>
        <translation>手動配置：從1開始，0為空，手動配置必須為數字</translation>
    </message>
    <message>
        <source>Matrix repair</source>
        <translation>矩陣修復</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Add Protocol</source>
        <translation>添加協議</translation>
    </message>
    <message>
        <source>Matrix Select</source>
        <translation>矩陣選擇</translation>
    </message>
    <message>
        <source>Video matrix</source>
        <translation>視頻矩陣</translation>
    </message>
    <message>
        <source>VGA matrix</source>
        <translation>VGA矩陣</translation>
    </message>
    <message>
        <source>DVI matrix</source>
        <translation>DVI矩陣</translation>
    </message>
    <message>
        <source>HDMI matrix</source>
        <translation>HDMI矩陣</translation>
    </message>
    <message>
        <source>SDI matrix</source>
        <translation>SDI矩陣</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高級設置</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>響應時間</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>間隔時間</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Instruction sending sequence</source>
        <translation>指令發送順序</translation>
    </message>
    <message>
        <source>Screen preferred</source>
        <translation>屏幕優先</translation>
    </message>
    <message>
        <source>Matrix preferred</source>
        <translation>矩陣優先</translation>
    </message>
    <message>
        <source> Matrix input amount </source>
        <translation> 矩陣輸入數量 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MatrixProtocolWindows</name>
    <message>
        <source>Add Protocol</source>
        <translation>添加協議</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>十六進制</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Splicing</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>連接符</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束符</translation>
    </message>
    <message>
        <source>Bit wide</source>
        <translation>位寬</translation>
    </message>
    <message>
        <source>0~9</source>
        <translation>0~9</translation>
    </message>
    <message>
        <source>00~99</source>
        <translation>00~99</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協議</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>調用</translation>
    </message>
    <message>
        <source>Note: replace id, in, out and plan number with #id, #in, #out, #index</source>
        <translation>註：地址、輸入、輸出和預案號分別用 #id、#in、#out、#index 代替</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>successfully added!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>successfully delete!</source>
        <translation>刪除成功！</translation>
    </message>
</context>
<context>
    <name>ModifyPwdWindows</name>
    <message>
        <source>Modify password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Original password</source>
        <translation>原密碼</translation>
    </message>
    <message>
        <source>Enter the original password</source>
        <translation>填寫原密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Enter a new password</source>
        <translation>填寫新密碼</translation>
    </message>
    <message>
        <source>Confirm the new password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Enter the new password again</source>
        <translation>再次填寫新密碼</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please confirm that the original password is entered correctly!</source>
        <translation>請確認原密碼是否輸入正確！ </translation>
    </message>
    <message>
        <source>Please confirm that the new password is not empty!</source>
        <translation>請確認新密碼不為空！ </translation>
    </message>
    <message>
        <source>The new password is incomplete!</source>
        <translation>新密碼填寫不一致！ </translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！ </translation>
    </message>
    <message>
        <source>The account file cannot be read or changed!</source>
        <translation>無法讀取或修改帳戶檔案！ </translation>
    </message>
</context>
<context>
    <name>PictureControlWindows</name>
    <message>
        <source>Picture control</source>
        <translation>圖像調整</translation>
    </message>
    <message>
        <source>Adjustment range</source>
        <translation>調整範圍</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>復位</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Color temperature adjustment</source>
        <translation>色溫調整</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖像</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Reproduction rate adjustment</source>
        <translation>重現率調整</translation>
    </message>
    <message>
        <source>Bright color balance</source>
        <translation>亮色平衡</translation>
    </message>
    <message>
        <source>Dark color balance</source>
        <translation>暗色平衡</translation>
    </message>
    <message>
        <source>Color brightness adjustment</source>
        <translation>色溫亮階調整</translation>
    </message>
    <message>
        <source>Color darkness adjustment</source>
        <translation>色溫暗階調整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>H Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>V Position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>H Start</source>
        <translation>水平起始</translation>
    </message>
    <message>
        <source>H Size</source>
        <translation>水平大小</translation>
    </message>
    <message>
        <source>V Start</source>
        <translation>垂直起始</translation>
    </message>
    <message>
        <source>V Size</source>
        <translation>垂直大小</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Auto Color</source>
        <translation>自動顏色</translation>
    </message>
    <message>
        <source>Auto Pos</source>
        <translation>自動位置</translation>
    </message>
    <message>
        <source>Note: refer to color temperature adjustment instructions</source>
        <translation>註：請參考色溫調整說明</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'SimSun'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;In computers and displays, red, green, and blue are all used as the three primary colors, because the three colors can be combined appropriately to produce any other color, as shown in the upper right figure:&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when red and green are added at the same time, the corresponding image will turn yellow, on the contrary, yellow will decrease.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when red and blue are added at the same time, the corresponding image will turn purple, on the contrary, purple will decrease.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when green and blue are added at the same time, the corresponding image will turn green, on the contrary, the cyan color will decrease.	&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when three primary colors are added at the same time, the corresponding image will become bright, on the contrary, dark.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Note: if you want to adjust the consistency under white, please select the relevant button under color temperature brightness adjustment to adjust.If you want to adjust the consistency under black, please select the relevant button adjustment under color temperature dark step adjustment.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'SimSun'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;在電腦和顯示器中，紅、綠、藍都被用作三原色，因為這三種顏色適當組合可以產生任何其他顏色，如右上圖所示：&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同時增加紅色和綠色時，對應的圖像會變黃；反之，黃色減少。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同時增加紅色和藍色時，對應的圖像會變紫；反之，紫色減少。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同時增加綠色和藍色時，對應的圖像會變青；反之，青色減少。	&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同時增加三原色時，對應的圖像會變亮；反之，變暗。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;註：如要調整白色下的一致性，請在色溫亮階調整中選擇相關按鈕進行調整；如要調整黑色下的一致性，請在色溫暗階調整中選擇相關按鈕進行調整。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaySetWindows</name>
    <message>
        <source>Multi-Media</source>
        <translation>播放設置</translation>
    </message>
    <message>
        <source>Multimedia playback options</source>
        <translation>多媒體播放選擇</translation>
    </message>
    <message>
        <source>Automatic cycle</source>
        <translation>開機自動循環</translation>
    </message>
    <message>
        <source>Manual selection</source>
        <translation>開機手動選擇</translation>
    </message>
    <message>
        <source>Selection of boot playback mode</source>
        <translation>開機播放模式選擇</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>Boot video playback selection(sec)</source>
        <translation>開機視頻播放選擇(秒)</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Picture angle selection(deg)</source>
        <translation>圖片角度選擇(度)</translation>
    </message>
    <message>
        <source>Picture playback special effects selection</source>
        <translation>圖片播放特效選擇</translation>
    </message>
    <message>
        <source>NO.1</source>
        <translation>特效1</translation>
    </message>
    <message>
        <source>NO.2</source>
        <translation>特效2</translation>
    </message>
    <message>
        <source>NO.3</source>
        <translation>特效3</translation>
    </message>
    <message>
        <source>NO.4</source>
        <translation>特效4</translation>
    </message>
    <message>
        <source>NO.5</source>
        <translation>特效5</translation>
    </message>
    <message>
        <source>NO.6</source>
        <translation>特效6</translation>
    </message>
    <message>
        <source>NO.7</source>
        <translation>特效7</translation>
    </message>
    <message>
        <source>NO.8</source>
        <translation>特效8</translation>
    </message>
    <message>
        <source>NO.9</source>
        <translation>特效9</translation>
    </message>
    <message>
        <source>NO.10</source>
        <translation>特效10</translation>
    </message>
    <message>
        <source>NO.11</source>
        <translation>特效11</translation>
    </message>
    <message>
        <source>NO.12</source>
        <translation>特效12</translation>
    </message>
    <message>
        <source>NO.13</source>
        <translation>特效13</translation>
    </message>
    <message>
        <source>NO.14</source>
        <translation>特效14</translation>
    </message>
    <message>
        <source>NO.15</source>
        <translation>特效15</translation>
    </message>
    <message>
        <source>NO.16</source>
        <translation>特效16</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Master keyboard</source>
        <translation>主控鍵盤</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>上一</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一</translation>
    </message>
</context>
<context>
    <name>PortSettingWindows</name>
    <message>
        <source>Port Setting</source>
        <translation>端口設置</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>連接方式</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Wireless network</source>
        <translation>無線網絡</translation>
    </message>
    <message>
        <source>Serial port setting</source>
        <translation>串口設置</translation>
    </message>
    <message>
        <source>Port num</source>
        <translation>端口號</translation>
    </message>
    <message>
        <source>Matrix linkage</source>
        <translation>矩陣聯動</translation>
    </message>
    <message>
        <source>Port refresh</source>
        <translation>端口刷新</translation>
    </message>
    <message>
        <source>Wireless settings</source>
        <translation>無線設置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto open</source>
        <translation>自動打開</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Virtual remote</source>
        <translation>虛擬遙控</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>信源</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>菜單</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>上一</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一</translation>
    </message>
</context>
<context>
    <name>SampleControl</name>
    <message>
        <source>Color Calibration</source>
        <translation>色差校準</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>standard：</source>
        <translation>標準色：</translation>
    </message>
    <message>
        <source>contrast：</source>
        <translation>對比色：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>自動校準</translation>
    </message>
</context>
<context>
    <name>TQ5500_Windows</name>
    <message>
        <source>Tilemind</source>
        <translation>Tilemind</translation>
    </message>
    <message>
        <source>Not sent: </source>
        <translation>未發送：</translation>
    </message>
    <message>
        <source> Port Operate </source>
        <translation> 串口通訊 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>連接串口/無線</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>斷開串口/無線</translation>
    </message>
    <message>
        <source> Config </source>
        <translation> 功能配置 </translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>通訊配置</translation>
    </message>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>Matrix Setting</source>
        <translation>矩陣配置</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> 附加功能 </translation>
    </message>
    <message>
        <source>Multi-Media</source>
        <translation>播放設置</translation>
    </message>
    <message>
        <source>Address set</source>
        <translation>地址設置</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮膚</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定時設置</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>虛擬遙控</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕設置</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信號選擇</translation>
    </message>
    <message>
        <source>Signal Type</source>
        <translation>信號類型</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單顯</translation>
    </message>
    <message>
        <source>Matrix Input</source>
        <translation>矩陣輸入通道</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>矩陣聯動</translation>
    </message>
    <message>
        <source>Matrix model</source>
        <translation>矩陣型號</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>場景管理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存預案</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>調入預案</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>更改名稱</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源開關</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>延遲開機</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>℃ Control</source>
        <translation>溫度控制</translation>
    </message>
    <message>
        <source>Fan Mode</source>
        <translation>風扇模式選擇</translation>
    </message>
    <message>
        <source>Normally open</source>
        <translation>常開</translation>
    </message>
    <message>
        <source>Normal close</source>
        <translation>常閉</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動設置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>TI Mode</source>
        <translation>TI 模式選擇</translation>
    </message>
    <message>
        <source>Group Mode</source>
        <translation>組選擇</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>A 組</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>B 組</translation>
    </message>
    <message>
        <source>8/10bit Adjust</source>
        <translation>8/10位調節</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>10 bit</source>
        <translation>10 位</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>手動調試</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>軟件版本</translation>
    </message>
    <message>
        <source>Input seq</source>
        <translation>輸入序列號</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Row addr</source>
        <translation>行地址</translation>
    </message>
    <message>
        <source>Column addr</source>
        <translation>列地址</translation>
    </message>
    <message>
        <source>set addr</source>
        <translation>設置地址</translation>
    </message>
    <message>
        <source>lock addr</source>
        <translation>鎖定地址</translation>
    </message>
    <message>
        <source>Get seq</source>
        <translation>獲取序列號</translation>
    </message>
    <message>
        <source>Look addr</source>
        <translation>查看地址</translation>
    </message>
    <message>
        <source>unlock addr</source>
        <translation>解鎖地址</translation>
    </message>
    <message>
        <source>Aging Mode</source>
        <translation>老化模式</translation>
    </message>
    <message>
        <source>Open </source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Logo Switch</source>
        <translation>LOGO 開關</translation>
    </message>
    <message>
        <source>StartUp Logo Mode</source>
        <translation>開機 LOGO 模式</translation>
    </message>
    <message>
        <source>Splice mode</source>
        <translation>拼接模式</translation>
    </message>
    <message>
        <source>Single mode</source>
        <translation>單顯模式</translation>
    </message>
    <message>
        <source> AMD Adapt</source>
        <translation>AMD修正</translation>
    </message>
    <message>
        <source>Matrix browsing</source>
        <translation>矩陣瀏覽</translation>
    </message>
    <message>
        <source>Matrix input start</source>
        <translation>矩陣輸入起始端口</translation>
    </message>
    <message>
        <source>Matrix input end</source>
        <translation>矩陣輸入終止端口</translation>
    </message>
    <message>
        <source>Matrix output start</source>
        <translation>矩陣輸出起始端口</translation>
    </message>
    <message>
        <source>Matrix output end</source>
        <translation>矩陣輸出終止端口</translation>
    </message>
    <message>
        <source>Switch Interval(s)</source>
        <translation>切換間隔時間（秒）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Plan browse</source>
        <translation>預案瀏覽</translation>
    </message>
    <message>
        <source>Scene Start</source>
        <translation>起始預案</translation>
    </message>
    <message>
        <source>Scene End</source>
        <translation>終止預案</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>程序升級</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Permission : %1</source>
        <translation>權限 : %1</translation>
    </message>
    <message>
        <source>Please confirm that the IP address or port is correct!</source>
        <translation>請確認IP地址或端口是否正確！</translation>
    </message>
    <message>
        <source>Please confirm whether %1 exists or has been occupied!</source>
        <translation>請確認%1是否存在或已被佔用！</translation>
    </message>
    <message>
        <source>Please check whether the serial number is in conflict!</source>
        <translation>請檢查串口號是否衝突！</translation>
    </message>
    <message>
        <source>The connection to the device was lost!</source>
        <translation>與設備的連接已斷開！</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>圖像調整</translation>
    </message>
    <message>
        <source>Color Calibration</source>
        <translation>色彩校正</translation>
    </message>
    <message>
        <source>Local save</source>
        <translation>本地保存</translation>
    </message>
    <message>
        <source>Border effect</source>
        <translation>邊緣融合</translation>
    </message>
    <message>
        <source>Signal pattern</source>
        <translation>信號模式</translation>
    </message>
    <message>
        <source>No signal black screen</source>
        <translation>無信號黑屏</translation>
    </message>
    <message>
        <source>No signal blue screen</source>
        <translation>無信號藍屏</translation>
    </message>
    <message>
        <source>Special regulation</source>
        <translation>異形調整</translation>
    </message>
    <message>
        <source>Mode open</source>
        <translation>模式開啟</translation>
    </message>
    <message>
        <source>Mode off</source>
        <translation>模式關閉</translation>
    </message>
    <message>
        <source>Flip model</source>
        <translation>翻轉模式</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Stitching mode</source>
        <translation>拼接方式</translation>
    </message>
    <message>
        <source>Multi screen</source>
        <translation>多屏</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>TimingSetWindows</name>
    <message>
        <source>Timing settings</source>
        <translation>定時設置</translation>
    </message>
    <message>
        <source>Repeat type</source>
        <translation>重複類型</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天重複</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>單次不重複</translation>
    </message>
    <message>
        <source>Starting time</source>
        <translation>開機時間</translation>
    </message>
    <message>
        <source>Off time</source>
        <translation>關機時間</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>開/關</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
